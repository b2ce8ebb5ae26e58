# A Debian package of the installed program: `cpack -G DEB` in the build folder, or
# tools/package.sh. Its dependencies are worked out from the binary by dpkg-shlibdeps;
# what the binary cannot show (the sound plugins, the fonts) is named here.
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "Kestrova")
set(CPACK_PACKAGE_CONTACT "Kestrova developers <kestrova@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep the record of the Xbox games you own")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrova keeps the record of the video games you own for the Xbox, the Xbox 360 and the
Xbox One: a sorted, coloured list per console from a preset catalogue of US releases, with
a list of systems and accessories, backup and restore, export and print.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kestrova)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-wine")
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
