# SPDX-License-Identifier: GPL-3.0-or-later
# quarvel_notice_header(HEADER ENCODING LINE1 LINE2 LINE3 LINE4)
#
# Writes HEADER from NoticeLines.h.in: the four lines of the title window's notice as the bytes of
# code page 1252, each followed by a line feed. The lines pass as data, so that any character
# comes through as it is: quotes, backslashes and semicolons included. ENCODING names the
# encoding they are written in (UTF-8, as CMake and the shell hold text here, or CP1252 for lines
# that already are code page 1252 bytes); other encodings are converted with iconv, and text that
# code page 1252 cannot hold stops the build.
function(quarvel_notice_header header encoding line1 line2 line3 line4)
    set(lines "")
    foreach(n 1 2 3 4)
        if("${line${n}}" MATCHES "[\r\n]")
            message(FATAL_ERROR "Notice line ${n} holds a line break; each setting is one line")
        endif()
        string(APPEND lines "${line${n}}\n")
    endforeach()
    get_filename_component(dir "${header}" DIRECTORY)
    set(raw "${dir}/NoticeLines.given")
    set(bytes_file "${dir}/NoticeLines.cp1252")
    file(WRITE "${raw}" "${lines}")
    string(TOUPPER "${encoding}" encoding)
    if(encoding STREQUAL "CP1252" OR encoding STREQUAL "WINDOWS-1252")
        file(COPY_FILE "${raw}" "${bytes_file}")
    else()
        find_program(QUARVEL_ICONV iconv REQUIRED)
        execute_process(COMMAND "${QUARVEL_ICONV}" -f "${encoding}" -t CP1252
            INPUT_FILE "${raw}" OUTPUT_FILE "${bytes_file}"
            RESULT_VARIABLE failed ERROR_VARIABLE reason)
        if(failed)
            message(FATAL_ERROR "The notice lines are not ${encoding} text that code page 1252 "
                "can hold: ${reason}")
        endif()
    endif()
    file(READ "${bytes_file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," QUARVEL_NOTICE_BYTES "${hex}")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/NoticeLines.h.in" "${header}" @ONLY)
endfunction()
