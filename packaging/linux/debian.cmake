# SPDX-License-Identifier: GPL-3.0-or-later
# What a Linux install holds, and the Debian package made of it with CPack:
# `cpack -G DEB` in the build folder (scripts/test.sh does it) writes
# tiltmend_<version>_amd64.deb. It never claims a default program for photos or
# folders: the desktop entry offers Tiltmend in "Open With" only.
include(GNUInstallDirs)
set(linux_packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging/linux)

# The manual page comes from the program's own option table, as --help does;
# in English whatever the builder's language.
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/tiltmend.1.gz
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANGUAGE= $<TARGET_FILE:tiltmend> --manual-page
            > ${CMAKE_BINARY_DIR}/tiltmend.1
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/tiltmend.1
    DEPENDS tiltmend
    VERBATIM)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND gzip -9nc ${linux_packaging}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${linux_packaging}/changelog
    VERBATIM)
find_package(Qt5 REQUIRED COMPONENTS Svg)
add_executable(icon_sizes ${linux_packaging}/iconsizes.cpp)
target_link_libraries(icon_sizes PRIVATE Qt5::Gui Qt5::Svg)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/icons/16x16/apps/tiltmend.png
    COMMAND icon_sizes ${CMAKE_CURRENT_SOURCE_DIR}/resources/tiltmend.svg
            ${CMAKE_CURRENT_SOURCE_DIR}/resources/tiltmend-small.svg ${CMAKE_BINARY_DIR}/icons
    DEPENDS icon_sizes ${CMAKE_CURRENT_SOURCE_DIR}/resources/tiltmend.svg
            ${CMAKE_CURRENT_SOURCE_DIR}/resources/tiltmend-small.svg
    VERBATIM)
add_custom_target(linux_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/tiltmend.1.gz
                                         ${CMAKE_BINARY_DIR}/changelog.gz
                                         ${CMAKE_BINARY_DIR}/icons/16x16/apps/tiltmend.png)

install(TARGETS tiltmend RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window program and the image reader module, which `tiltmend` looks for in
# libexec/tiltmend beside its own folder.
install(TARGETS tiltmend_window RUNTIME DESTINATION libexec/tiltmend)
install(TARGETS tiltmend_imagereader_module LIBRARY DESTINATION libexec/tiltmend)
install(FILES packaging/tiltmend.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES resources/tiltmend.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Dolphin runs service menus only when they are executable.
install(PROGRAMS packaging/tiltmend-servicemenu.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus RENAME tiltmend.desktop)
# The other file managers' entries: GNOME Files (nautilus-python), Cinnamon's
# Nemo, the FileManager-Actions form that MATE's Caja and LXQt's PCManFM-Qt read,
# and Xfce's Thunar "Send To".
set(file_managers ${linux_packaging}/filemanagers)
install(FILES ${file_managers}/tiltmend-nautilus.py
        DESTINATION ${CMAKE_INSTALL_DATADIR}/nautilus-python/extensions RENAME tiltmend.py)
install(FILES ${file_managers}/tiltmend.nemo_action ${file_managers}/tiltmend-open.nemo_action
        DESTINATION ${CMAKE_INSTALL_DATADIR}/nemo/actions)
install(FILES ${file_managers}/tiltmend-fma.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/file-manager/actions RENAME tiltmend.desktop)
install(FILES ${file_managers}/tiltmend-sendto.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/Thunar/sendto RENAME tiltmend.desktop)
install(FILES ${linux_packaging}/org.korvello.tiltmend.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Watching as a service, enabled by no one but the user or the administrator.
install(FILES ${linux_packaging}/user/tiltmend-watch@.service DESTINATION lib/systemd/user)
install(FILES ${linux_packaging}/system/tiltmend-watch@.service DESTINATION lib/systemd/system)
install(FILES ${linux_packaging}/tiltmend.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tiltmend)
install(FILES ${CMAKE_BINARY_DIR}/tiltmend.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${linux_packaging}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tiltmend)
install(FILES docs/guide/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tiltmend/guide)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tiltmend)
set(CPACK_PACKAGE_VENDOR Korvello)
set(CPACK_PACKAGE_CONTACT "Korvello <tiltmend@korvello.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn JPEG photos the right way up losslessly")
# One string: several would be joined into a list, with a ";" at each line's head.
set(CPACK_PACKAGE_DESCRIPTION "Tiltmend reads the EXIF orientation of each photo, has jpegtran turn the
image data losslessly and resets the orientation to upright: for a folder
tree, a watched folder, one previewed photo, or unattended from the file
manager. A console mode runs on machines without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tiltmend.korvello.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libjpeg-turbo-progs, exiv2")
# Qt's own texts (its standard dialogs) in the user's language.
# GNOME Files runs the package's extension with nautilus-python.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n, python3-nautilus")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
