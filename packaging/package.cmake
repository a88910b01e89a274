# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: quarvel_<version>_<arch>.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VENDOR "The Quarvel developers")
set(CPACK_PACKAGE_CONTACT "The Quarvel developers <quarvel@example.org>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader of a Latin text with notes and a dictionary")
# The extended description, in lines of at most 80 characters as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Quarvel shows a Latin prose text of 21 paragraphs, composed for this reader
in the classical manner, one paragraph at a time, with English notes on each.
Double-clicking a Latin word shows its dictionary entries; F5 switches the
interface between Latin and English. quarvel-import, quarvel-hdwgen and
quarvel-datacheck prepare and check a text of one's own from UTF-8.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quarvel.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Install with DESTDIR, so that the install step sees the real prefix /usr, which the desktop
# entry writes into its Exec= and Path= keys.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX "${CPACK_PACKAGING_INSTALL_PREFIX}")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};reader;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the platform plugin and the fonts the windows ask for
# are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
