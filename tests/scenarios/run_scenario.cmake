# Plays one driver script and fails when the driver reports a failed command.
execute_process(COMMAND ${PLAYER} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE replies RESULT_VARIABLE status)
string(REGEX MATCHALL "[^\n]*\"ok\":false[^\n]*" failures "${replies}")
if(NOT status EQUAL 0 OR failures)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${status}):\n${failures}")
endif()
