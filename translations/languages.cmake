# The program's translations besides German, its own language: one Qt
# Linguist file for each, quorastel_LANGUAGE.ts after the language's code
# (ISO 639, such as fr). A new language is one more line here; README.md,
# "Translating", tells the rest. Read by the desktop build and the browser
# edition's.
set(QUORASTEL_TRANSLATION_FILES
    quorastel_en.ts
)

# quorastel_language_codes(VARIABLE)
# The codes of the translated languages, such as "en", from the files' names.
function(quorastel_language_codes variable)
    set(codes)
    foreach(file IN LISTS QUORASTEL_TRANSLATION_FILES)
        string(REGEX REPLACE "^quorastel_(.+)\\.ts$" "\\1" code "${file}")
        list(APPEND codes ${code})
    endforeach()
    set(${variable} ${codes} PARENT_SCOPE)
endfunction()

# quorastel_info_picture(CODE VARIABLE [PAGE])
# The committed picture of the info page's first page (or of page PAGE, 2
# being the only other) in the language CODE: assets/info.bmp for German,
# assets/info_CODE.bmp for the others, assets/info2.bmp and
# assets/info2_CODE.bmp for the second page; or nothing if there is none
# yet.
function(quorastel_info_picture code variable)
    get_filename_component(root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
    set(stem "info")
    if(ARGC GREATER 2 AND ARGV2 STREQUAL "2")
        set(stem "info2")
    endif()
    if(code STREQUAL "de")
        set(file "${root}/assets/${stem}.bmp")
    else()
        set(file "${root}/assets/${stem}_${code}.bmp")
    endif()
    if(EXISTS "${file}")
        set(${variable} "${file}" PARENT_SCOPE)
    else()
        set(${variable} "" PARENT_SCOPE)
    endif()
endfunction()
