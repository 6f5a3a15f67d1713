# Runs make_data without one of its outside tools: it must stop with a message naming the
# Debian package to install and leave no data folder, complete or partial, behind.
# Arguments: TOOL, FOLDER (in a folder of the test's own, which goes when it passes),
# ENVIRONMENT (NAME=value), EXPECTED (a regular expression).
get_filename_component(OWN ${FOLDER} DIRECTORY)
file(REMOVE_RECURSE ${OWN})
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
file(REMOVE_RECURSE ${OWN})
