# Plays one driver script and fails when the driver reports a failed command,
# serves a drink below accuracy 100, or reports missing assets or texts or an
# error caught in a handler.
#
# A line "# with: ARGS" gives the driver further arguments. Lines "# restart"
# split the script: each part is played by a fresh driver on the same stored
# data, as a player who quits and starts the game again. A line
# "# stored: QUERY => ANSWER" checks the stored data once the script is over,
# and a line "# imperfect" lets its drinks be served below 100. With BEFORE,
# that script plays first on the same stored data (a first start on one
# device, of which SCRIPT is the next).
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(extra "")
set(parts 1)
set(queries "")
set(imperfect_allowed FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^# with: (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line STREQUAL "# restart")
    math(EXPR parts "${parts} + 1")
  elseif(line MATCHES "^# stored: ")
    list(APPEND queries "${line}")
  elseif(line STREQUAL "# imperfect")
    set(imperfect_allowed TRUE)
  endif()
endforeach()

if(parts EQUAL 1 AND NOT queries AND NOT BEFORE)
  execute_process(COMMAND ${PLAYER} ${extra} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE replies RESULT_VARIABLE status)
else()
  get_filename_component(name ${SCRIPT} NAME_WE)
  set(storage ${CMAKE_CURRENT_BINARY_DIR}/scenario_storage/${name})
  file(REMOVE_RECURSE ${storage})
  file(MAKE_DIRECTORY ${storage})
  file(READ ${SCRIPT} text)
  # Semicolons in the script would split the list: keep them apart meanwhile.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n# restart\n" ";" chunks "${text}")
  set(replies "")
  set(status 0)
  set(index 0)
  if(BEFORE)
    execute_process(COMMAND ${PLAYER} ${extra} --storage ${storage} INPUT_FILE ${BEFORE}
                    OUTPUT_VARIABLE replies RESULT_VARIABLE status)
  endif()
  foreach(chunk IN LISTS chunks)
    set(part ${storage}/part_${index}.play)
    string(REPLACE "<semicolon>" ";" chunk "${chunk}")
    file(WRITE ${part} "${chunk}\n")
    execute_process(COMMAND ${PLAYER} ${extra} --storage ${storage} INPUT_FILE ${part}
                    OUTPUT_VARIABLE out RESULT_VARIABLE code)
    string(APPEND replies "${out}")
    if(NOT code EQUAL 0)
      set(status ${code})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
endif()
foreach(query IN LISTS queries)
  string(REGEX MATCH "^# stored: (.*) => (.*)$" found "${query}")
  execute_process(COMMAND sqlite3 ${storage}/korvel.db "${CMAKE_MATCH_1}" OUTPUT_VARIABLE answer
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT answer STREQUAL CMAKE_MATCH_2)
    string(APPEND replies "{\"ok\":false,\"error\":\"stored: ${CMAKE_MATCH_1} gave ${answer}\"}\n")
  endif()
endforeach()
string(REGEX MATCHALL "[^\n]*\"ok\":false[^\n]*" failures "${replies}")
set(imperfect "")
if(NOT imperfect_allowed)
  string(REGEX MATCHALL "[^\n]*\"accuracy\":([0-9]|[1-9][0-9])[,}][^\n]*" imperfect "${replies}")
endif()
string(REGEX MATCHALL "[^\n]*(\"errors\":[1-9]|\"missing\":\[[^]])[^\n]*" unsound "${replies}")
if(NOT status EQUAL 0 OR failures OR imperfect OR unsound)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${status}):\n${failures}\n${imperfect}\n${unsound}")
endif()
