# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the generator on a faulty source list: it must exit with status 1, name each fault with
# file and line on its error output, and leave no index and no form file behind. Arguments:
# TOOL, SOURCE, OUTPUT, FORMS_OUTPUT.
file(REMOVE "${OUTPUT}" "${FORMS_OUTPUT}")
execute_process(COMMAND "${TOOL}" "${SOURCE}" "${OUTPUT}" "${FORMS_OUTPUT}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "expected exit status 1, got ${status}")
endif()
set(expected "${SOURCE}:3: unknown class 'n9'\n"
    "${SOURCE}:4: 'bon2m' holds a character other than a letter or ~\n")
string(JOIN "" expected ${expected})
if(NOT errors STREQUAL expected)
    message(FATAL_ERROR "unexpected error output:\n${errors}\nexpected:\n${expected}")
endif()
if(EXISTS "${OUTPUT}" OR EXISTS "${FORMS_OUTPUT}")
    message(FATAL_ERROR "an index or form file was written despite the faults")
endif()
