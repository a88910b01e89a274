# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the reader under PREFIX and checks that every file is where the desktop menu, the
# manual, software centres, Debian's tools and the program itself look for it. Expects BUILD_DIR,
# PREFIX, ICON_SIDES and APP_ID (the AppStream ID, which names the desktop entry).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --component reader
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(expected
    bin/quarvel
    bin/quarvel-hdwgen
    bin/quarvel-datacheck
    bin/quarvel-import
    share/man/man1/quarvel-hdwgen.1.gz
    share/man/man1/quarvel-datacheck.1.gz
    share/man/man1/quarvel-import.1.gz
    share/quarvel/quarvel.txt
    share/quarvel/quahdwds.dat
    share/quarvel/quaforms.dat
    share/quarvel/qualex.txt
    share/quarvel/preface.doc
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/quarvel.svg
    share/man/man1/quarvel.1.gz
    share/doc/quarvel/copyright
    share/doc/quarvel/changelog.gz
    share/doc/quarvel/README.md.gz)
foreach(side IN LISTS ICON_SIDES)
    list(APPEND expected share/icons/hicolor/${side}x${side}/apps/quarvel.png)
endforeach()
set(missing "")
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        string(APPEND missing "  ${file}\n")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "Not installed under ${PREFIX}:\n${missing}")
endif()
# The installed program and tools find their libraries in the system's folders alone.
find_program(READELF readelf)
foreach(binary IN ITEMS quarvel quarvel-hdwgen quarvel-datacheck quarvel-import)
    execute_process(COMMAND test -x "${PREFIX}/bin/${binary}" RESULT_VARIABLE not_executable)
    if(not_executable)
        message(FATAL_ERROR "${PREFIX}/bin/${binary} is not executable")
    endif()
    if(READELF)
        execute_process(COMMAND "${READELF}" --dynamic "${PREFIX}/bin/${binary}"
            OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR dynamic MATCHES "RUNPATH|RPATH")
            message(FATAL_ERROR "${PREFIX}/bin/${binary} carries a library search path:\n${dynamic}")
        endif()
    endif()
endforeach()

# The menu starts the program in the installed data folder, named by its absolute path.
file(STRINGS "${PREFIX}/share/applications/${APP_ID}.desktop" path_lines REGEX "^Path=")
if(NOT path_lines STREQUAL "Path=${PREFIX}/share/quarvel")
    message(FATAL_ERROR
        "The desktop entry says '${path_lines}', not 'Path=${PREFIX}/share/quarvel'")
endif()
file(STRINGS "${PREFIX}/share/applications/${APP_ID}.desktop" exec_lines REGEX "^Exec=")
if(NOT exec_lines STREQUAL "Exec=${PREFIX}/bin/quarvel")
    message(FATAL_ERROR "The desktop entry says '${exec_lines}', not 'Exec=${PREFIX}/bin/quarvel'")
endif()
