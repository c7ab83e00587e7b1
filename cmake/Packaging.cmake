# Installing as a desktop application: the programs (installed by their own
# folders), the manual pages, the desktop entry, the AppStream metadata and
# the icons in the freedesktop locations, the licence, the changelog and the
# teacher's guide, and a Debian package built in the build directory with
#   cpack -G DEB
set(QUORASTEL_MAINTAINER "Quorastel-Team <team@quorastel.org>" CACHE STRING
    "Maintainer of the Debian package, as NAME <ADDRESS>")

# The desktop entry, the AppStream metadata that software centres list the
# program by, and the icons all go by the program's reverse-DNS id.
set(appId org.quorastel.Quorastel)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${appId}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${appId}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS QUORASTEL_ICON_SIZES)
    install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/quorastel-${size}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${appId}.png)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/quorastel.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${appId}.svg)

# install_compressed(FILE DESTINATION)
# Installs FILE gzipped as Debian ships documentation: compressed to the
# full and without the file's name or time, so that rebuilding gives the
# same bytes.
function(install_compressed file destination)
    get_filename_component(name "${file}" NAME)
    # Named after where it goes, since the pages in other languages share
    # their English page's name.
    string(MAKE_C_IDENTIFIER "${destination}/${name}" id)
    set(folder "${PROJECT_BINARY_DIR}/compressed/${id}")
    set(compressed "${folder}/${name}.gz")
    add_custom_command(
        OUTPUT "${compressed}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND sh -c "gzip -9 --no-name --stdout \"$1\" >\"$2\"" gzip "${file}" "${compressed}"
        DEPENDS "${file}"
        COMMENT "Compressing ${name}"
        VERBATIM)
    add_custom_target(compress_${id} ALL DEPENDS "${compressed}")
    install(FILES "${compressed}" DESTINATION ${destination})
endfunction()

# The window's page in English and German, the tracer's, like the tracer,
# in English.
install_compressed("${PROJECT_SOURCE_DIR}/docs/man/quorastel.1" ${CMAKE_INSTALL_MANDIR}/man1)
install_compressed("${PROJECT_SOURCE_DIR}/docs/man/de/quorastel.1" ${CMAKE_INSTALL_MANDIR}/de/man1)
install_compressed("${PROJECT_SOURCE_DIR}/docs/man/quorastel-trace.1" ${CMAKE_INSTALL_MANDIR}/man1)

# Debian keeps every package's licence and changelog in its doc folder. The
# package is built by the project itself, a "native" package in Debian's
# terms, so its changelog is changelog.gz, in Debian's changelog format.
set(docDir ${CMAKE_INSTALL_DATADIR}/doc/quorastel)
configure_file("${PROJECT_SOURCE_DIR}/packaging/changelog.in"
               "${PROJECT_BINARY_DIR}/packaging/changelog" @ONLY)
install_compressed("${PROJECT_BINARY_DIR}/packaging/changelog" ${docDir})
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" DESTINATION ${docDir})
# Beside them the documents for teachers, the guide in each language and
# what it refers to: they link to one another by name, so they are
# installed side by side and as they are, readable in any browser or
# editor (tests/docs holds every link to that).
file(GLOB teacherDocuments CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/*.md")
install(FILES ${teacherDocuments} DESTINATION ${docDir})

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
