# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked source file of the repository (C++, headers, CMake, scripts, templates, the manual
# page) names its licence in its first comment line, after a "#!" line where there is one:
#   // SPDX-License-Identifier: GPL-3.0-or-later
# (with "#" or the manual page's own comment mark as the file's kind asks). The data files, whose
# licence packaging/copyright and LICENSE-data name, are not looked at.
# Expects SOURCE_DIR, a git checkout. Fails naming every file without the line; with FIX=ON adds
# the line to each of them instead.
set(identifier "SPDX-License-Identifier: GPL-3.0-or-later")

execute_process(COMMAND git ls-files WORKING_DIRECTORY "${SOURCE_DIR}"
    OUTPUT_VARIABLE tracked RESULT_VARIABLE status COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" tracked "${tracked}")

set(missing "")
foreach(name IN LISTS tracked)
    if(name STREQUAL "" OR name MATCHES "^fuzz/corpus/")
        continue()
    endif()
    set(path "${SOURCE_DIR}/${name}")
    file(READ "${path}" content)
    set(mark "")
    if(name MATCHES "\\.(cpp|h|h\\.in)$")
        set(mark "//")
    elseif(name MATCHES "\\.1$")
        set(mark ".\\\"")
    elseif(name MATCHES "(^|/)CMakeLists\\.txt$|\\.(cmake|sh|py|supp|desktop\\.in)$"
           OR content MATCHES "^#!" OR name MATCHES "^scripts/[^.]*$")
        set(mark "#")
    endif()
    if(mark STREQUAL "")
        continue()
    endif()
    # The text before which the licence line stands: all of it, or what follows the "#!" line.
    set(head "")
    set(body "${content}")
    if(content MATCHES "^#!")
        string(FIND "${content}" "\n" end)
        math(EXPR start "${end} + 1")
        string(SUBSTRING "${content}" 0 ${start} head)
        string(SUBSTRING "${content}" ${start} -1 body)
    endif()
    set(line "${mark} ${identifier}\n")
    string(LENGTH "${line}" length)
    string(SUBSTRING "${body}" 0 ${length} first)
    if(first STREQUAL line)
        continue()
    endif()
    if(FIX)
        file(WRITE "${path}" "${head}${line}${body}")
        message(STATUS "Licence line added: ${name}")
    else()
        string(APPEND missing "  ${name}\n")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "These files do not begin with the line '${identifier}'"
        " (after a #! line, as a comment of their kind):\n${missing}"
        "cmake -DSOURCE_DIR=. -DFIX=ON -P packaging/licence-lines.cmake adds it.")
endif()
