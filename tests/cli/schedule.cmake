# tolvane-cli schedule: a 32-team league gets its 256-game schedule in SKED, the same seed
# gives the same file, a season too short for the division tables is reported as missing
# games and the file holds exactly the games reported.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${CLI} --program ${WORK} startup RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "startup failed (${rc}): ${out} ${err}")
endif()

# CITY: 192 records of 15 characters; team numbers 1..32 named.
set(city "")
foreach(n RANGE 1 192)
  if(n LESS_EQUAL 32)
    set(name "City ${n}")
  else()
    set(name "")
  endif()
  string(LENGTH "${name}" len)
  math(EXPR pad "15 - ${len}")
  string(REPEAT " " ${pad} blanks)
  string(APPEND city "${name}${blanks}")
endforeach()
file(WRITE ${WORK}/CITY "${city}")

function(run_schedule)
  execute_process(COMMAND ${CLI} --program ${WORK} schedule ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_schedule(--games 16 --weeks 17 --division-games 2 --seed 5)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Schedule complete\nGames saved: 256\n")
  message(FATAL_ERROR "default schedule (${rc}): ${out} ${err}")
endif()
file(SIZE ${WORK}/SKED size)
if(NOT size EQUAL 89600)
  message(FATAL_ERROR "SKED has ${size} bytes")
endif()
file(SHA256 ${WORK}/SKED first)

run_schedule(--seed 5)
file(SHA256 ${WORK}/SKED second)
if(NOT rc EQUAL 0 OR NOT first STREQUAL second)
  message(FATAL_ERROR "the same seed gave another schedule: ${out} ${err}")
endif()

# Ten weeks cannot hold the fourteen weeks of division tables.
run_schedule(--weeks 10 --seed 9)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Schedule is missing ([0-9]+) Games\nGames saved: ([0-9]+)\n")
  message(FATAL_ERROR "short season (${rc}): ${out} ${err}")
endif()
set(missing ${CMAKE_MATCH_1})
set(saved ${CMAKE_MATCH_2})
math(EXPR sum "${missing} + ${saved}")
if(missing EQUAL 0 OR NOT sum EQUAL 256)
  message(FATAL_ERROR "missing ${missing} and saved ${saved} do not make the 256 games")
endif()
file(SIZE ${WORK}/SKED size)
math(EXPR expected "${saved} * 350")
if(NOT size EQUAL expected)
  message(FATAL_ERROR "SKED has ${size} bytes for ${saved} games")
endif()

# Numbers the boxes cannot hold are refused before anything is written.
file(SHA256 ${WORK}/SKED before)
run_schedule(--games 150)
file(SHA256 ${WORK}/SKED after)
if(rc EQUAL 0 OR NOT before STREQUAL after)
  message(FATAL_ERROR "--games 150 was accepted: ${out} ${err}")
endif()
