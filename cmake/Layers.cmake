# require_links(TARGET ALLOWED [LIBRARY...])
# Stops the configuration if TARGET links anything but the listed libraries
# of the program's own, or links Qt at all: the layers may only use what
# lies below them.
function(require_links target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ALLOWED")
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
        return()
    endif()
    foreach(link IN LISTS links)
        if(link MATCHES "Qt")
            message(FATAL_ERROR "${target} must not link Qt (links: ${links})")
        endif()
        if(TARGET ${link} AND NOT link IN_LIST layer_ALLOWED)
            get_target_property(imported ${link} IMPORTED)
            if(NOT imported)
                message(FATAL_ERROR "${target} may link only ${layer_ALLOWED} of the program's "
                                    "own libraries, not ${link}")
            endif()
        endif()
    endforeach()
endfunction()
