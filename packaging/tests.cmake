# Checks of the install rules, the desktop entry and the manual page.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(GROFF groff)

if(DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop_entry_validates
        COMMAND ${CMAKE_COMMAND} -DCOMMAND=${DESKTOP_FILE_VALIDATE}
                "-DARGUMENTS=${CMAKE_CURRENT_BINARY_DIR}/quarvel.desktop"
                -P "${CMAKE_CURRENT_SOURCE_DIR}/say-nothing.cmake")
endif()
if(GROFF)
    add_test(NAME packaging.manual_page_formats_without_warnings
        COMMAND ${CMAKE_COMMAND} -DCOMMAND=${GROFF}
                "-DARGUMENTS=-man;-ww;-z;-Tutf8;${CMAKE_CURRENT_SOURCE_DIR}/quarvel.1"
                -P "${CMAKE_CURRENT_SOURCE_DIR}/say-nothing.cmake")
endif()

add_test(NAME packaging.install_lays_out_the_reader
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-test/usr
            "-DICON_SIDES=${QUARVEL_ICON_SIDES}"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/check-install.cmake")
