# tolvane-cli box N: the box score of league game N from its box file; a missing or
# damaged file is refused with a message and a non-zero exit.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/league)

execute_process(COMMAND ${CLI} --program ${WORK}/league startup RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "startup failed (${rc})")
endif()
execute_process(COMMAND ${SAMPLE} ${WORK}/league/BOX1.BOX)
execute_process(COMMAND ${SAMPLE} ${WORK}/league/box2.box damaged)
execute_process(COMMAND ${SAMPLE} ${WORK}/league/BOX3.BOX short)

execute_process(COMMAND ${CLI} --program ${WORK}/league box 1
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "box 1 failed (${rc}): ${out} ${err}")
endif()
foreach(expected "03-09-2005   Riverfront Stadium" "1985 Riverton \\(5-3-1\\)" "Net Offense        336        113"
                 "Injuries:Ingram \\(RIV\\) 2 games" "RIV Baxter 18-87  Coleman 6-19  Ames 3-12")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "box 1 lacks \"${expected}\":\n${out}")
  endif()
endforeach()
if(out MATCHES "ENDBOX")
  message(FATAL_ERROR "box 1 printed the end mark:\n${out}")
endif()

foreach(game 2 3)
  execute_process(COMMAND ${CLI} --program ${WORK}/league box ${game}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "The game file BOX${game}.BOX is corrupt!")
    message(FATAL_ERROR "box ${game} was not refused (${rc}): ${out} ${err}")
  endif()
endforeach()

execute_process(COMMAND ${CLI} --program ${WORK}/league box 4
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "No box file BOX4.BOX")
  message(FATAL_ERROR "a missing box file was not reported (${rc}): ${out} ${err}")
endif()
