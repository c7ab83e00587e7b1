# Release builds, the ones that are installed and packaged, are hardened as
# Debian builds its own packages: checked buffer functions, stack
# protectors, position-independent executables, and a read-only relocation
# table resolved at start-up. The sanitizer and fuzzing builds bring their
# own run-time checks, which these would only get in the way of.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR QUORASTEL_SANITIZE OR QUORASTEL_FUZZ)
    return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-D_FORTIFY_SOURCE=2 -fstack-protector-strong)
add_link_options(LINKER:-z,relro,-z,now)
