# A Debian package of the installed program: `cpack -G DEB` in the build folder, or
# tools/package.sh. Its dependencies are worked out from the binary by dpkg-shlibdeps;
# what the binary cannot show (the sound plugins, the fonts) is named here.
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "Kestrova")
set(KESTROVA_MAINTAINER "Kestrova developers <kestrova@example.org>" CACHE STRING
    "The package's maintainer, as a name and a mail address in angle brackets")
set(CPACK_PACKAGE_CONTACT "${KESTROVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep the record of the Xbox games you own")
# Debian wants the long description's lines within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrova keeps the record of the video games you own for the Xbox, the
Xbox 360 and the Xbox One: a sorted, coloured list per console from a preset
catalogue of US releases, with a list of systems and accessories, backup and
restore, export and print.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kestrova)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A collection manager, not a game: "games" is for games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, qt6-qpa-plugins")
# Qt's own texts (its dialogs' buttons) in the languages the window speaks.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-wine, qt6-translations-l10n")
set(CPACK_COMPONENTS_ALL Unspecified)

# The manual page, the copyright file and the changelog, as Debian lays them out (the
# manual page and the changelog compressed, without a time stamp); `cmake --install`
# puts them in the same places under its prefix.
configure_file(${PROJECT_SOURCE_DIR}/packaging/kestrova.1.in
               ${CMAKE_BINARY_DIR}/packaging/kestrova.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/kestrova.1.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nkf kestrova.1 changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/kestrova.1 ${CMAKE_BINARY_DIR}/packaging/changelog
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging
  VERBATIM)
add_custom_target(kestrova_docs ALL
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/kestrova.1.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/kestrova.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kestrova)
include(CPack)
