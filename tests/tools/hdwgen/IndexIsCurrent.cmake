# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the generator on the source list and compares its outputs byte for byte with the
# committed index and form file. Arguments: TOOL, SOURCE, INDEX, FORMS, OUTPUT, FORMS_OUTPUT.
if(NOT EXISTS "${SOURCE}")
    message("SKIPPED: data/headwords.txt does not exist yet")
    return()
endif()
execute_process(COMMAND "${TOOL}" "${SOURCE}" "${OUTPUT}" "${FORMS_OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "quarvel-hdwgen failed on ${SOURCE} (status ${status})")
endif()
foreach(pair "${OUTPUT}|${INDEX}" "${FORMS_OUTPUT}|${FORMS}")
    string(REPLACE "|" ";" files "${pair}")
    list(GET files 0 made)
    list(GET files 1 committed)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${made}" "${committed}"
        RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${committed} is not what ${SOURCE} gives; "
            "rebuild it with `cmake --build <build dir> --target index` and commit it")
    endif()
endforeach()
