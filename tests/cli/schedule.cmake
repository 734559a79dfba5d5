# tolvane-cli schedule: a 32-team league gets its 256-game schedule in SKED, the same seed
# gives the same file, a season too short for the division tables is reported as missing
# games (a failure) and the league keeps its schedule; a league that has played games keeps
# its schedule unless --replace is given, and a league without teams gets none.
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

run_cli(startup)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "startup failed (${rc}): ${out} ${err}")
endif()

# A league without teams has nothing to schedule: refused, with the reason, and no SKED.
run_cli(schedule)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^The league in .* has no teams, and a schedule needs two at least. the league keeps its schedule\\.\n$"
   OR EXISTS ${WORK}/SKED)
  message(FATAL_ERROR "a schedule without teams (${rc}): ${out} ${err}")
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
  run_cli(schedule ${ARGN})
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

# Twenty games in twenty weeks without division games leave the random pairing no room:
# the missing games are reported, and the league keeps its schedule.
file(SHA256 ${WORK}/SKED before)
run_schedule(--games 20 --weeks 20 --division-games 0 --seed 1)
file(SHA256 ${WORK}/SKED after)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^Schedule is missing ([0-9]+) Games; the league keeps its schedule\\. "
   OR NOT out STREQUAL "" OR NOT before STREQUAL after)
  message(FATAL_ERROR "short season (${rc}): ${out} ${err}")
endif()
if(CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "a short season misses no games: ${err}")
endif()

# Numbers the boxes cannot hold are refused before anything is written.
file(SHA256 ${WORK}/SKED before)
foreach(refused "--games;150" "--division-games;3" "--games;21" "--weeks;x")
  run_schedule(${refused})
  file(SHA256 ${WORK}/SKED after)
  if(rc EQUAL 0 OR NOT before STREQUAL after)
    message(FATAL_ERROR "${refused} was accepted: ${out} ${err}")
  endif()
endforeach()
if(NOT err MATCHES "--weeks: \"x\" is not a whole number")
  message(FATAL_ERROR "--weeks x: ${err}")
endif()

# A league that has played games, in the schedule or outside it, keeps its schedule...
foreach(case "One;play-game;1;2;--league;--seed;1" "Two;play;--games;1;--seed;1")
  list(POP_FRONT case league)
  run_cli(sample-league --teams 2 --name ${league})
  run_cli(${case})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${case} (${rc}): ${out} ${err}")
  endif()
  file(SHA256 "${WORK}/${league}/SKED" before)
  run_cli(schedule --seed 3)
  file(SHA256 "${WORK}/${league}/SKED" after)
  if(rc EQUAL 0 OR NOT before STREQUAL after
     OR NOT err MATCHES "The league in ${WORK}/${league} has played 1 game; its schedule is kept. --replace replaces it")
    message(FATAL_ERROR "the schedule of a league with a played game (${case}) was replaced (${rc}): ${out} ${err}")
  endif()
endforeach()
# ...unless it is asked for, and then the user is told what goes.
run_cli(schedule --games 2 --weeks 2 --division-games 2 --seed 3 --replace)
file(SHA256 "${WORK}/Two/SKED" after)
if(NOT rc EQUAL 0 OR before STREQUAL after OR NOT out MATCHES "^Schedule complete\nGames saved: 2\n$"
   OR NOT err MATCHES "The 1 played game is gone from the schedule; the standings and season statistics still count it")
  message(FATAL_ERROR "--replace (${rc}): ${out} ${err}")
endif()
