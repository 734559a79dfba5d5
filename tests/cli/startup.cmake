# tolvane-cli startup: it only looks, so an empty program folder is left empty (the first
# command that writes gives it its default files); a stadium table that is not the
# program's own, or an empty one, stops with the fatal message, which names the table and
# says what to do.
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
if(NOT out MATCHES "\nTeams: 0\n")
  message(FATAL_ERROR "unexpected team count: ${out}")
endif()
if(err MATCHES "Could not use")
  message(FATAL_ERROR "a new program folder has start-up problems: ${err}")
endif()
# Looking writes nothing; the first command that writes gives the folder its default files.
file(GLOB written ${WORK}/empty/*)
if(written)
  message(FATAL_ERROR "startup wrote ${written}")
endif()
execute_process(COMMAND ${CLI} --program ${WORK}/empty play
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err MATCHES "has no schedule; tolvane-cli schedule makes one")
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

# A stadium table of someone else's, and an empty one.
string(REPEAT "x" 130 foreign)
foreach(case foreign empty)
  file(MAKE_DIRECTORY ${WORK}/${case})
  if(case STREQUAL "foreign")
    file(WRITE ${WORK}/${case}/FBPARKS "${foreign}")
  else()
    file(WRITE ${WORK}/${case}/FBPARKS "")
  endif()
  execute_process(COMMAND ${CLI} --program ${WORK}/${case} startup
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "a ${case} stadium table did not stop the program")
  endif()
  if(NOT err MATCHES "^Tolvane Football has encountered a fatal error. Please contact Zorl Vimm Vavudu\n\n")
    message(FATAL_ERROR "fatal stop without its message: ${err}")
  endif()
  if(NOT err MATCHES "The stadium table ${WORK}/${case}/FBPARKS is not the program's own" OR NOT err MATCHES "remove it")
    message(FATAL_ERROR "the fatal stop does not name the ${case} table or say what to do: ${err}")
  endif()
endforeach()

# A league folder named in the preferences: start-up loads its rules without writing;
# the first command that writes saves the default rule files, and writes no team where
# the league has none (team 1 is blank).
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
  if(EXISTS "${WORK}/withleague/My League/${f}")
    message(FATAL_ERROR "play wrote a blank team 1 (${f})")
  endif()
endforeach()

# A rules file that cannot be read: the league plays by the default rules, and the start-up
# names the file and why on stderr.
file(MAKE_DIRECTORY ${WORK}/damaged/RULES)
execute_process(COMMAND ${CLI} --program ${WORK}/damaged startup
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "startup with a damaged rules file failed (${rc}): ${out} ${err}")
endif()
if(NOT err MATCHES "Could not use ${WORK}/damaged/RULES: Cannot read [^\n]*; the league plays by the default rules\n")
  message(FATAL_ERROR "the damaged rules file is not told: ${err}")
endif()
