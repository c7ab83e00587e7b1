# Runs GENERATOR [ARGS...] OUTPUT and fails unless OUTPUT equals COMMITTED
# byte for byte.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${GENERATOR}" ${args} "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}" "${COMMITTED}"
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${OUTPUT} differs from the committed ${COMMITTED}; "
                        "regenerate it and commit the result")
endif()
