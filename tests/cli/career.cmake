# tolvane-cli career: the season rollover of a played four-team league without windows. It
# refuses without --yes and refuses a share or a count out of its steps; with no step it
# writes nothing; a disk that fills up in the aging step leaves every roster as the reset
# left it and runs no later step; a rollover with a seed writes the same files each time,
# and the next season plays.
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

function(fail what)
  message(FATAL_ERROR "${what} (${rc}):\n${out}\n${err}")
endfunction()

# The files of the league folder, name and contents, as one text.
function(league_files folder result)
  file(GLOB files RELATIVE ${folder} ${folder}/*)
  list(SORT files)
  set(text "")
  foreach(f IN LISTS files)
    if(f STREQUAL "LEAGUE.LCK" OR IS_DIRECTORY ${folder}/${f})
      continue()
    endif()
    file(READ ${folder}/${f} bytes HEX)
    string(APPEND text "${f}=${bytes}\n")
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(league "${WORK}/Career League")
run_cli(sample-league --teams 4 --seed 7 --name "Career League")
if(NOT rc EQUAL 0)
  fail("sample-league")
endif()
run_cli(play --all --seed 1)
if(NOT rc EQUAL 0)
  fail("the first season")
endif()
league_files(${league} played)

# No --yes, a share or a count off its steps: nothing written.
run_cli(career --age)
if(NOT rc EQUAL 1 OR NOT err MATCHES "--yes")
  fail("career without --yes")
endif()
foreach(wrong "--release;7" "--release;105" "--rookies;75" "--rookies;0")
  run_cli(career ${wrong} --yes)
  if(NOT rc EQUAL 2)
    fail("career ${wrong}")
  endif()
endforeach()
league_files(${league} now)
if(NOT now STREQUAL played)
  message(FATAL_ERROR "a refused career command changed the league")
endif()

# No step chosen, right after the season: the run writes nothing either.
run_cli(career --yes)
if(NOT rc EQUAL 0)
  fail("career with no step")
endif()
league_files(${league} now)
if(NOT now STREQUAL played)
  string(REGEX MATCHALL "[^\n]+" was "${played}")
  string(REGEX MATCHALL "[^\n]+" is "${now}")
  list(REMOVE_ITEM is ${was})
  string(REGEX REPLACE "=[0-9a-f]*" "" changed "${is}")
  message(FATAL_ERROR "a career run with no step rewrote ${changed}")
endif()

# A copy of the played league, for the runs with a seed.
file(COPY ${league}/ DESTINATION ${WORK}/copy)

# The season into the encyclopedia: one entry a player, 700 bytes each but the last 5; a
# disk that fills up half way leaves the file as long as before and resets nothing.
run_cli(career --encyclopedia --yes)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/FBEncyclopedia)
  fail("career --encyclopedia")
endif()
file(SIZE ${WORK}/FBEncyclopedia size)
math(EXPR rest "(${size} + 5) % 700")
if(NOT rest EQUAL 0 OR size LESS 700)
  message(FATAL_ERROR "the encyclopedia holds ${size} bytes, no whole number of entries")
endif()
league_files(${league} added)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TOLVANE_FILE_FAULT=fail:2
  ${CLI} --program ${WORK} career --encyclopedia --reset-stats --yes
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Add Stats To Encyclopedia" OR NOT err MATCHES "FBEncyclopedia" OR
   NOT err MATCHES "No space left on device")
  fail("a full disk in the encyclopedia step")
endif()
file(SIZE ${WORK}/FBEncyclopedia after)
if(NOT after EQUAL size)
  message(FATAL_ERROR "a failed encyclopedia step left ${after} bytes of ${size}")
endif()
league_files(${league} now)
if(NOT now STREQUAL added)
  message(FATAL_ERROR "a failed encyclopedia step changed the league")
endif()
run_cli(career --encyclopedia --yes)
file(SIZE ${WORK}/FBEncyclopedia twice)
math(EXPR expected "2 * ${size} + 5")
if(NOT rc EQUAL 0 OR NOT twice EQUAL expected)
  fail("a second season into the encyclopedia (${twice} bytes)")
endif()

# The reset alone, then a full disk at the first write of the aging step.
run_cli(career --reset-stats --yes)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Career Changes:\n\n4 Teams\n0 Games Played\n([0-9]+) Unplayed Games\n[0-9]+ Free Agents\n$")
  fail("career --reset-stats")
endif()
set(games ${CMAKE_MATCH_1})
league_files(${league} reset)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TOLVANE_FILE_FAULT=fail:1
  ${CLI} --program ${WORK} career --age --retire --release 50 --rookies 50 --yes
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Age All Players One Year" OR NOT err MATCHES "No space left on device")
  fail("a full disk in the aging step")
endif()
league_files(${league} now)
if(NOT now STREQUAL reset)
  message(FATAL_ERROR "a failed aging step changed the league:\n${err}")
endif()

# The same rollover with the same seed on two copies of the played league: the same files.
foreach(run a b)
  file(REMOVE_RECURSE ${league})
  file(COPY ${WORK}/copy/ DESTINATION ${league})
  run_cli(career --reset-stats --age --retire --release 20 --rookies 50 --seed 11 --yes)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^Career Changes:\n\n" OR NOT out MATCHES " Retired" OR
     NOT out MATCHES " Free Agent" OR NOT out MATCHES "\n4 Teams\n0 Games Played\n${games} Unplayed Games\n[0-9]+ Free Agents\n$")
    fail("career with every step")
  endif()
  league_files(${league} files_${run})
endforeach()
if(NOT files_a STREQUAL files_b)
  message(FATAL_ERROR "the same seed gave other files")
endif()

# The next season plays.
run_cli(play --all --seed 3)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Played ${games} games in")
  fail("the next season")
endif()
