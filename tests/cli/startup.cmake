# tolvane-cli startup: it only looks, so an empty program folder is left empty (the first
# command that writes gives it its default files); a stadium table that is not the
# program's own stops with the fatal message.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty)

execute_process(COMMAND ${CLI} --program ${WORK}/empty startup
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "startup failed (${rc}): ${out} ${err}")
endif()
if(NOT out MATCHES "League folder: ${WORK}/empty")
  message(FATAL_ERROR "unexpected output: ${out}")
endif()
if(NOT out MATCHES "Named teams: 0")
  message(FATAL_ERROR "unexpected team count: ${out}")
endif()
# Looking writes nothing; the first command that writes gives the folder its default files.
file(GLOB written ${WORK}/empty/*)
if(written)
  message(FATAL_ERROR "startup wrote ${written}")
endif()
execute_process(COMMAND ${CLI} --program ${WORK}/empty play
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err MATCHES "No games are marked to play")
  message(FATAL_ERROR "play on an empty program folder (${rc}): ${out} ${err}")
endif()
foreach(f SETWINFB.DAT SETUP2001 FBPARKS CITY DIVISION)
  if(NOT EXISTS ${WORK}/empty/${f})
    message(FATAL_ERROR "play did not create ${f}")
  endif()
endforeach()
file(SIZE ${WORK}/empty/CITY city_size)
if(NOT city_size EQUAL 2880)
  message(FATAL_ERROR "CITY has ${city_size} bytes")
endif()

# A stadium table of someone else's.
file(MAKE_DIRECTORY ${WORK}/foreign)
string(REPEAT "x" 130 foreign)
file(WRITE ${WORK}/foreign/FBPARKS "${foreign}")
execute_process(COMMAND ${CLI} --program ${WORK}/foreign startup
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "a foreign stadium table did not stop the program")
endif()
if(NOT err MATCHES "Tolvane Football has encountered a fatal error. Please contact Zorl Vimm Vavudu")
  message(FATAL_ERROR "fatal stop without its message: ${err}")
endif()

# A league folder named in the preferences: start-up loads its rules without writing;
# the first command that writes saves the default rule files and converts team 1 in
# passing.
file(MAKE_DIRECTORY "${WORK}/withleague/My League")
file(WRITE "${WORK}/withleague/My League/CITY" "")
file(WRITE ${WORK}/withleague/SETWINFB.DAT "\"${WORK}/withleague/My League\",0,\"\",5,\"\",\"\",\"\"\r\n")
execute_process(COMMAND ${CLI} --program ${WORK}/withleague startup
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "startup on a league failed (${rc}): ${out} ${err}")
endif()
if(NOT out MATCHES "League folder: ${WORK}/withleague/My League")
  message(FATAL_ERROR "unexpected league folder: ${out}")
endif()
file(GLOB written "${WORK}/withleague/My League/*")
if(NOT written STREQUAL "${WORK}/withleague/My League/CITY")
  message(FATAL_ERROR "startup wrote into the league: ${written}")
endif()
execute_process(COMMAND ${CLI} --program ${WORK}/withleague play
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${WORK}/withleague/My League/RULES" rules)
if(NOT rules MATCHES "^1998,16,\"YES\"" OR NOT rules MATCHES "\"League\"")
  message(FATAL_ERROR "RULES without the defaults: ${rules}")
endif()
file(SIZE "${WORK}/withleague/My League/RULES2001" rules2001_size)
if(NOT rules2001_size EQUAL 30000)
  message(FATAL_ERROR "RULES2001 has ${rules2001_size} bytes")
endif()
foreach(f TEAMS TEAMMISC COACHES FB3.1)
  if(NOT EXISTS "${WORK}/withleague/My League/${f}")
    message(FATAL_ERROR "play did not save team 1 (${f})")
  endif()
endforeach()
