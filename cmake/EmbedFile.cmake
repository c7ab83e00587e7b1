# embed_file(TARGET FILE SYMBOL [BMP_PIXELS])
# Compiles FILE's bytes into TARGET; SYMBOL (NAMESPACE::NAME) names the
# function that returns them as std::span<const std::uint8_t>. With
# BMP_PIXELS, FILE is a BMP picture and the bytes are its pixels, decoded at
# build time (red, green, blue, rows from the top).
function(embed_file target file symbol)
    cmake_parse_arguments(PARSE_ARGV 3 embed "BMP_PIXELS" "" "")
    get_filename_component(name "${file}" NAME)
    set(mode)
    if(embed_BMP_PIXELS)
        set(mode --bmp-pixels)
        string(APPEND name ".pixels")
    endif()
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp")
    add_custom_command(
        OUTPUT "${generated}"
        COMMAND embed_file ${mode} "${file}" "${generated}" "${symbol}"
        DEPENDS embed_file "${file}"
        COMMENT "Embedding ${name}"
        VERBATIM)
    target_sources(${target} PRIVATE "${generated}")
endfunction()
