# The browser edition (web/), built with Emscripten as a project of its own
# and installed beside the programs as share/quorastel/quorastel.html.
#
# QUORASTEL_BUILD_WEB: AUTO builds it when Emscripten and node are
# installed and leaves it out otherwise, with a note; ON requires them; OFF
# leaves it out. Without it, everything else builds, installs and packages
# as before.
set(QUORASTEL_BUILD_WEB AUTO CACHE STRING
    "Build the browser edition with Emscripten: AUTO (when installed), ON or OFF")
set_property(CACHE QUORASTEL_BUILD_WEB PROPERTY STRINGS AUTO ON OFF)
set(QUORASTEL_WEB_BINARY_DIR "${PROJECT_BINARY_DIR}/web" CACHE PATH
    "Where the browser edition is built; its file is quorastel.html there")

set(QUORASTEL_WEB_PAGE "")
if(NOT QUORASTEL_BUILD_WEB)
    return()
endif()

find_program(EMCMAKE_EXECUTABLE emcmake)
find_program(NODE_EXECUTABLE NAMES node nodejs)
find_program(ESBUILD_EXECUTABLE esbuild)
if(NOT EMCMAKE_EXECUTABLE OR NOT NODE_EXECUTABLE OR NOT ESBUILD_EXECUTABLE)
    if(QUORASTEL_BUILD_WEB STREQUAL "AUTO")
        message(STATUS "Browser edition: not built (needs Emscripten, node and esbuild: apt-get install emscripten esbuild)")
        return()
    endif()
    message(FATAL_ERROR "the browser edition needs Emscripten, node and esbuild (apt-get install emscripten esbuild)")
endif()

include(ExternalProject)
set(QUORASTEL_WEB_PAGE "${QUORASTEL_WEB_BINARY_DIR}/quorastel.html")
# Debian's node does not look in Debian's module folder, where Emscripten's
# tools find their libraries.
set(webEnvironment "${CMAKE_COMMAND}" -E env "NODE_PATH=/usr/share/nodejs")
# The texts over the picture that the window's build draws.
set(textStripsArgument)
set(drawnTextsTarget)
if(TARGET text_strips)
    set(drawnTextsTarget DEPENDS text_strips)
    set(textStripsArgument "-DQUORASTEL_TEXT_STRIPS=${QUORASTEL_TEXT_STRIPS}")
endif()
ExternalProject_Add(web
    SOURCE_DIR "${PROJECT_SOURCE_DIR}/web"
    BINARY_DIR "${QUORASTEL_WEB_BINARY_DIR}"
    ${drawnTextsTarget}
    CONFIGURE_COMMAND ${webEnvironment} "${EMCMAKE_EXECUTABLE}" "${CMAKE_COMMAND}"
        -S <SOURCE_DIR> -B <BINARY_DIR> -DCMAKE_BUILD_TYPE=Release
        ${textStripsArgument}
    BUILD_COMMAND ${webEnvironment} "${CMAKE_COMMAND}" --build <BINARY_DIR>
    INSTALL_COMMAND ""
    # Its own build knows when the page is out of date.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${QUORASTEL_WEB_PAGE}"
    USES_TERMINAL_BUILD ON)
install(FILES "${QUORASTEL_WEB_PAGE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/quorastel)
message(STATUS "Browser edition: ${QUORASTEL_WEB_PAGE}")
