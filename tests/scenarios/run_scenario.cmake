# Plays one driver script and fails when the driver reports a failed command
# or serves a drink below accuracy 100. With BEFORE, that script plays first
# and SCRIPT then plays in the same storage: a second start on one device.
function(play script)
  execute_process(COMMAND ${PLAYER} ${ARGN} INPUT_FILE ${script} OUTPUT_VARIABLE replies RESULT_VARIABLE status)
  string(REGEX MATCHALL "[^\n]*\"ok\":false[^\n]*" failures "${replies}")
  string(REGEX MATCHALL "[^\n]*\"accuracy\":([0-9]|[1-9][0-9])[,}][^\n]*" imperfect "${replies}")
  if(NOT status EQUAL 0 OR failures OR imperfect)
    message(FATAL_ERROR "${script} failed (exit ${status}):\n${failures}\n${imperfect}")
  endif()
endfunction()

if(BEFORE)
  get_filename_component(name ${SCRIPT} NAME_WE)
  set(storage ${CMAKE_CURRENT_BINARY_DIR}/scenario_storage/${name})
  file(REMOVE_RECURSE ${storage})
  play(${BEFORE} --storage ${storage})
  play(${SCRIPT} --storage ${storage})
else()
  play(${SCRIPT})
endif()
