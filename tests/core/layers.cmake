# The layer check: the engine as it stands passes; a header of a lower folder that includes
# one of a higher folder, and a folder the layers do not know, each fail it.
cmake_minimum_required(VERSION 3.25)
set(ROOT ${WORK})
file(REMOVE_RECURSE ${ROOT})

execute_process(COMMAND ${CMAKE_COMMAND} -DCORE=${CORE} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the engine fails its own layer check:\n${err}")
endif()

file(WRITE ${ROOT}/up/data/state.hpp "#pragma once\n#include \"core/data/arrays.hpp\"\n#include \"core/game/flow_state.hpp\"\n")
file(WRITE ${ROOT}/up/game/flow_state.hpp "#pragma once\n#include \"core/data/arrays.hpp\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DCORE=${ROOT}/up -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "data/state.hpp: #include \"core/game/flow_state.hpp\"")
  message(FATAL_ERROR "an upward include passed the check (${rc}):\n${err}")
endif()
if(err MATCHES "game/flow_state.hpp:")
  message(FATAL_ERROR "a downward include was refused:\n${err}")
endif()

file(WRITE ${ROOT}/unknown/tools/x.cpp "#include \"core/data/arrays.hpp\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DCORE=${ROOT}/unknown -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "the folder tools has no place in the layers")
  message(FATAL_ERROR "a folder outside the layers passed the check (${rc}):\n${err}")
endif()
file(REMOVE_RECURSE ${ROOT})
