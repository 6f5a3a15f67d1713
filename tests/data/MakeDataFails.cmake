# Runs make_data without one of its outside tools: it must stop with a message naming the
# Debian package to install and leave no data folder, complete or partial, behind.
# Arguments: TOOL, FOLDER, ENVIRONMENT (NAME=value), EXPECTED (a regular expression).
file(REMOVE_RECURSE ${FOLDER} ${FOLDER}.new)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${TOOL} ${FOLDER}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "make_data succeeded without its tool")
endif()
if(NOT errors MATCHES "${EXPECTED}")
  message(FATAL_ERROR "unexpected message: ${errors}")
endif()
if(EXISTS ${FOLDER} OR EXISTS ${FOLDER}.new)
  message(FATAL_ERROR "make_data left a data folder behind")
endif()
