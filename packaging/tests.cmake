# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the install rules, the desktop entry, the AppStream metainfo and the manual page.
# A test that the checker PROGRAM (if installed) passes ARGUMENTS (a list) without a word, or
# with nothing but one line matching SUCCESS where given.
function(quarvel_quiet_check name program arguments)
    find_program(checker_${program} ${program})
    if(NOT checker_${program})
        return()
    endif()
    set(success "")
    if(ARGC GREATER 3)
        set(success "-DSUCCESS=${ARGV3}")
    endif()
    add_test(NAME packaging.${name}
        COMMAND ${CMAKE_COMMAND} -DCOMMAND=${checker_${program}} "-DARGUMENTS=${arguments}"
                ${success} -P "${CMAKE_CURRENT_SOURCE_DIR}/say-nothing.cmake")
endfunction()

quarvel_quiet_check(desktop_entry_validates desktop-file-validate
    "${CMAKE_CURRENT_BINARY_DIR}/${QUARVEL_APP_ID}.desktop")
quarvel_quiet_check(metainfo_validates appstreamcli
    "validate;--no-net;--pedantic;--no-color;${CMAKE_CURRENT_SOURCE_DIR}/${QUARVEL_APP_ID}.metainfo.xml"
    "[^A-Za-z]*Validation was successful\\.")
quarvel_quiet_check(manual_page_formats_without_warnings groff
    "-man;-ww;-z;-Tutf8;${CMAKE_CURRENT_SOURCE_DIR}/quarvel.1")
foreach(tool IN LISTS QUARVEL_TOOLS)
    quarvel_quiet_check(manual_page_of_${tool}_formats_without_warnings groff
        "-man;-ww;-z;-Tutf8;${CMAKE_CURRENT_SOURCE_DIR}/${tool}.1")
endforeach()

add_test(NAME packaging.install_lays_out_the_reader
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-test/usr
            "-DICON_SIDES=${QUARVEL_ICON_SIDES}"
            -DAPP_ID=${QUARVEL_APP_ID}
            -P "${CMAKE_CURRENT_SOURCE_DIR}/check-install.cmake")

# Every source file names its licence (in a git checkout, which lists the tracked files).
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
    add_test(NAME packaging.source_files_name_their_licence
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -P "${CMAKE_CURRENT_SOURCE_DIR}/licence-lines.cmake")
endif()
