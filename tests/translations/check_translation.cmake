# Checks one translation file, TS, the way a release needs it:
#  - it holds every word of the sources: lupdate, run with the build's
#    OPTIONS over SOURCES (both lists) into a copy (in WORK), changes
#    nothing;
#  - every word is translated: lrelease reports no unfinished entry.
foreach(variable TS LUPDATE LRELEASE WORK)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "check_translation.cmake needs -D${variable}=...")
    endif()
endforeach()
get_filename_component(name "${TS}" NAME)
set(copy "${WORK}/${name}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${TS}" "${copy}")

execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${SOURCES} -ts "${copy}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${TS}" "${copy}"
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${name} does not hold the words of the sources as they are now; "
                        "run: cmake --build build --target update_translations, translate "
                        "the new words in Qt Linguist and commit the file\n${output}")
endif()

execute_process(COMMAND "${LRELEASE}" "${TS}" -qm "${WORK}/${name}.qm"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(failed OR NOT output MATCHES "and 0 unfinished\\)" OR output MATCHES "Ignored")
    message(FATAL_ERROR "${name} has words without a translation: open it in Qt Linguist")
endif()
