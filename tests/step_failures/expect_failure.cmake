# Runs PROGRAM, which records one failed step and ends normally, and expects the window
# tests' check to turn that into a failure that names it.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "a program with a failed step ended successfully")
endif()
if(NOT err MATCHES "FAIL: 1 step\\(s\\) of a game failed")
  message(FATAL_ERROR "the failure was not named: ${err} (exit ${rc})")
endif()
