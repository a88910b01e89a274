# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` and by cpack: writes the desktop entry whose Path= names the data folder
# under the prefix being installed to, so that the entry and the files it points at always agree.
# Expects QUARVEL_ENTRY_TEMPLATE, QUARVEL_ENTRY_OUTPUT, QUARVEL_BINDIR and QUARVEL_DATADIR (each
# relative to the prefix, or absolute).
foreach(dir IN ITEMS BINDIR DATADIR)
    if(IS_ABSOLUTE "${QUARVEL_${dir}}")
        set(${dir} "${QUARVEL_${dir}}")
    else()
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${QUARVEL_${dir}}")
    endif()
endforeach()
set(QUARVEL_PROGRAM "${BINDIR}/quarvel")
set(QUARVEL_DATA_FOLDER "${DATADIR}/quarvel")
configure_file("${QUARVEL_ENTRY_TEMPLATE}" "${QUARVEL_ENTRY_OUTPUT}" @ONLY)
file(INSTALL "${QUARVEL_ENTRY_OUTPUT}" DESTINATION "${DATADIR}/applications")
