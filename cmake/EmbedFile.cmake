# embed_file(TARGET FILE SYMBOL)
# Compiles FILE's bytes into TARGET; SYMBOL (NAMESPACE::NAME) names the
# function that returns them as std::span<const std::uint8_t>.
function(embed_file target file symbol)
    get_filename_component(name "${file}" NAME)
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp")
    add_custom_command(
        OUTPUT "${generated}"
        COMMAND embed_file "${file}" "${generated}" "${symbol}"
        DEPENDS embed_file "${file}"
        COMMENT "Embedding ${name}"
        VERBATIM)
    target_sources(${target} PRIVATE "${generated}")
endfunction()
