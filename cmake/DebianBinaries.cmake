# Run by cpack once the files are installed into the Debian package's folder
# and before they are packed. As Debian's own packaging tools do, it
# - strips the programs and the module of their symbols and of the
#   compilers' version notes;
# - makes the package depend on what dpkg-shlibdeps derives from them, the
#   Qt libraries among them.
#
# CPack can run dpkg-shlibdeps itself, but it then also adds maintainer
# scripts that run ldconfig for every shared object below /usr/lib. The
# package's only one is the tracer's private module in /usr/lib/quorastel,
# which the tracer opens by its path and ldconfig never needs to know; and
# a package with maintainer scripts stays behind, half removed, after
# `apt-get remove`.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

file(GLOB_RECURSE candidates LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*" "${CPACK_TEMPORARY_DIRECTORY}/usr/lib/*")
set(binaries)
foreach(candidate IN LISTS candidates)
    file(READ "${candidate}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46") # ELF
        continue()
    endif()
    list(APPEND binaries "${candidate}")
    # A module keeps the symbols that its relocations need.
    set(strip "${CPACK_QUORASTEL_STRIP}" --remove-section=.comment --remove-section=.note)
    if(candidate MATCHES "\\.so$")
        list(APPEND strip --strip-unneeded)
    endif()
    execute_process(COMMAND ${strip} "${candidate}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cannot strip ${candidate}")
    endif()
endforeach()

# dpkg-shlibdeps expects to run in a source package, beside debian/control.
set(workDir "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${workDir}/debian")
file(TOUCH "${workDir}/debian/control")
execute_process(
    COMMAND dpkg-shlibdeps -O ${binaries}
    WORKING_DIRECTORY "${workDir}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE substitution
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps (from dpkg-dev) failed: ${errors}")
endif()
# One line: shlibs:Depends=libc6 (>= 2.34), libqt6core6 (>= 6.4.0), ...
string(REGEX REPLACE "^shlibs:Depends=([^\n]*)\n?$" "\\1" CPACK_DEBIAN_PACKAGE_DEPENDS
       "${substitution}")
