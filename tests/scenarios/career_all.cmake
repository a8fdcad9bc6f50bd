# A whole career plays some two hundred drinks and seven bonus rounds: it may
# take longer than a test usually does. A sanitizer build leaves it to the
# first level, which another scenario plays.
foreach(language en es)
  if(TEST scenario_career_all_${language})
    # Started first, so that the other tests run beside them.
    set_tests_properties(scenario_career_all_${language} PROPERTIES TIMEOUT 1800 COST 10000)
    if(KORVEL_SANITIZE)
      set_tests_properties(scenario_career_all_${language} PROPERTIES DISABLED ON)
    endif()
  endif()
endforeach()
