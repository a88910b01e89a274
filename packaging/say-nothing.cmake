# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with ARGUMENTS (a list) and fails unless it succeeds and prints nothing at all,
# or, where SUCCESS (a regular expression) is given, nothing but one line that it matches whole:
# the checkers used here report every finding, hints included, as a line of output.
execute_process(COMMAND "${COMMAND}" ${ARGUMENTS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${out}${err}" said)
if(DEFINED SUCCESS)
    set(quiet FALSE)
    if(said MATCHES "^${SUCCESS}$" AND NOT said MATCHES "\n")
        set(quiet TRUE)
    endif()
elseif(said STREQUAL "")
    set(quiet TRUE)
else()
    set(quiet FALSE)
endif()
if(NOT status EQUAL 0 OR NOT quiet)
    message(FATAL_ERROR "${COMMAND} exited with ${status} and said:\n${out}${err}")
endif()
