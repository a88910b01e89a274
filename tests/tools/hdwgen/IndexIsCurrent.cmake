# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the generator on the source list and compares its output byte for byte with the
# committed index. Arguments: TOOL, SOURCE, INDEX, OUTPUT.
if(NOT EXISTS "${SOURCE}")
    message("SKIPPED: data/headwords.txt does not exist yet")
    return()
endif()
execute_process(COMMAND "${TOOL}" "${SOURCE}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "quarvel-hdwgen failed on ${SOURCE} (status ${status})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${INDEX}"
    RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${INDEX} is not the index of ${SOURCE}; "
        "rebuild it with `cmake --build <build dir> --target index` and commit it")
endif()
