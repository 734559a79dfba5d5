# tolvane-cli startup: an empty program folder gets its default files; a stadium table
# that is not the program's own stops with the fatal message.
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
foreach(f SETWINFB.DAT SETUP2001 FBPARKS CITY DIVISION)
  if(NOT EXISTS ${WORK}/empty/${f})
    message(FATAL_ERROR "startup did not create ${f}")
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
