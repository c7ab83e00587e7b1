# Installing as a desktop application: the programs (installed by their own
# folders), the desktop entry and the icon in the freedesktop locations, the
# licence and the changelog, and a Debian package built in the build
# directory with
#   cpack -G DEB
set(QUORASTEL_MAINTAINER "Quorastel-Team <team@quorastel.org>" CACHE STRING
    "Maintainer of the Debian package, as NAME <ADDRESS>")

install(FILES "${PROJECT_SOURCE_DIR}/packaging/quorastel.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/assets/quorastel.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

# Debian keeps every package's licence and changelog in its doc folder. The
# package is built by the project itself, a "native" package in Debian's
# terms, so its changelog is changelog.gz, in Debian's changelog format,
# compressed to the full and without a time stamp, so that rebuilding gives
# the same bytes.
set(docDir ${CMAKE_INSTALL_DATADIR}/doc/quorastel)
set(changelog "${PROJECT_BINARY_DIR}/packaging/changelog")
configure_file("${PROJECT_SOURCE_DIR}/packaging/changelog.in" "${changelog}" @ONLY)
add_custom_command(
    OUTPUT "${changelog}.gz"
    COMMAND gzip -9 --no-name --keep --force "${changelog}"
    DEPENDS "${changelog}"
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(changelog ALL DEPENDS "${changelog}.gz")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" "${changelog}.gz"
        DESTINATION ${docDir})

set(CPACK_PACKAGE_NAME quorastel)
set(CPACK_PACKAGE_VENDOR "Quorastel-Team")
set(CPACK_PACKAGE_CONTACT "${QUORASTEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching simulation of the 270-degree bending magnet of a medical linac")
# Lines of at most 80 characters; CPack indents them and marks the empty
# line as a paragraph break.
file(READ "${PROJECT_SOURCE_DIR}/packaging/description.txt" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The window is laid out for a sans-serif of Arial's widths.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
# The packaged programs are stripped, and the dependencies derived from
# them, by DebianBinaries.cmake; it says why not by CPack itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_QUORASTEL_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebianBinaries.cmake")
include(CPack)
