# Plays one driver script and fails when the driver reports a failed command,
# serves a drink below accuracy 100, or reports missing assets or texts or an
# error caught in a handler.
execute_process(COMMAND ${PLAYER} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE replies RESULT_VARIABLE status)
string(REGEX MATCHALL "[^\n]*\"ok\":false[^\n]*" failures "${replies}")
string(REGEX MATCHALL "[^\n]*\"accuracy\":([0-9]|[1-9][0-9])[,}][^\n]*" imperfect "${replies}")
string(REGEX MATCHALL "[^\n]*(\"errors\":[1-9]|\"missing\":\[[^]])[^\n]*" unsound "${replies}")
if(NOT status EQUAL 0 OR failures OR imperfect OR unsound)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${status}):\n${failures}\n${imperfect}\n${unsound}")
endif()
