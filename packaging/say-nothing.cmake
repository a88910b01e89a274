# Runs COMMAND with ARGUMENTS (a list) and fails unless it succeeds and prints nothing at all:
# the checkers used here report every finding, hints included, as a line of output.
execute_process(COMMAND "${COMMAND}" ${ARGUMENTS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "${COMMAND} exited with ${status} and said:\n${out}${err}")
endif()
