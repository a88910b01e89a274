# Checks of the install rules, the desktop entry, the AppStream metainfo and the manual page.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(GROFF groff)

if(DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop_entry_validates
        COMMAND ${CMAKE_COMMAND} -DCOMMAND=${DESKTOP_FILE_VALIDATE}
                "-DARGUMENTS=${CMAKE_CURRENT_BINARY_DIR}/${QUARVEL_APP_ID}.desktop"
                -P "${CMAKE_CURRENT_SOURCE_DIR}/say-nothing.cmake")
endif()
if(APPSTREAMCLI)
    add_test(NAME packaging.metainfo_validates
        COMMAND ${CMAKE_COMMAND} -DCOMMAND=${APPSTREAMCLI}
                "-DARGUMENTS=validate;--no-net;--pedantic;--no-color;${CMAKE_CURRENT_SOURCE_DIR}/${QUARVEL_APP_ID}.metainfo.xml"
                "-DSUCCESS=[^A-Za-z]*Validation was successful\\."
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
            -DAPP_ID=${QUARVEL_APP_ID}
            -P "${CMAKE_CURRENT_SOURCE_DIR}/check-install.cmake")
