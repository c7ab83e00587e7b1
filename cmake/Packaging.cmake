# Installing as a desktop application: the programs (installed by their own
# folders), the desktop entry and the icon in the freedesktop locations, and
# a Debian package built in the build directory with
#   cpack -G DEB
install(FILES "${PROJECT_SOURCE_DIR}/packaging/quorastel.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/assets/quorastel.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

set(CPACK_PACKAGE_NAME quorastel)
set(CPACK_PACKAGE_VENDOR "Quorastel developers")
set(CPACK_PACKAGE_CONTACT "Quorastel developers <quorastel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching simulation of the 270-degree bending magnet of a medical linac")
set(CPACK_PACKAGE_DESCRIPTION
    "Three 90-degree sector magnets bend an electron beam; sliders set the field strength, the velocity dispersion, the divergence and the target's height, and every change re-runs five particle paths. German user interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps derives the dependencies, the Qt runtime libraries among
# them, from the installed executables.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for a sans-serif of Arial's widths.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
include(CPack)
