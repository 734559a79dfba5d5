# tolvane-cli play-game: one game between two computer coaches of the sample league, without
# a window. It prints the final score and the scoring summary; the same seed plays the same
# game, teams are found by number or by name, an exhibition changes no league file, a league
# game saves its results and box score, and impossible pairings are refused.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_cli)
  execute_process(COMMAND ${CLI} --program ${WORK} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_cli(sample-league --teams 4 --seed 3)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sample-league failed (${rc}): ${out} ${err}")
endif()
set(LEAGUE "${WORK}/Sample League")
file(SHA256 "${LEAGUE}/TEAMS" teams_before)
file(SHA256 "${LEAGUE}/FB3.1" roster_before)

run_cli(play-game 1 2 --seed 5)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play-game failed (${rc}): ${out} ${err}")
endif()
if(NOT out MATCHES "^Final: ([A-Za-z ]+) ([0-9]+), ([A-Za-z ]+) ([0-9]+)\nScoring summary:\n")
  message(FATAL_ERROR "unexpected output:\n${out}")
endif()
set(visitor "${CMAKE_MATCH_1}")
set(visitor_points ${CMAKE_MATCH_2})
set(home "${CMAKE_MATCH_3}")
set(home_points ${CMAKE_MATCH_4})
set(first "${out}")

# Every summary line is a score; the last one stands at the final score.
string(REGEX MATCHALL "\n[1-9] [A-Z ][A-Z ][A-Z ] (TD|FG|SAFETY) [^\n]*" lines "${out}")
list(LENGTH lines count)
if(visitor_points GREATER 0 OR home_points GREATER 0)
  if(count EQUAL 0)
    message(FATAL_ERROR "a game with points has no scoring summary:\n${out}")
  endif()
  list(GET lines -1 last)
  if(NOT last MATCHES " ${visitor_points}-${home_points}$" AND NOT last MATCHES " TD [^(]*$")
    message(FATAL_ERROR "the last score is not the final score ${visitor_points}-${home_points}:\n${out}")
  endif()
endif()

# The same seed, the teams by name in any case: the same game. Nothing was saved.
string(TOLOWER "${visitor}" visitor_lower)
run_cli(play-game "${visitor_lower}" "${home}" --seed 5)
if(NOT rc EQUAL 0 OR NOT out STREQUAL first)
  message(FATAL_ERROR "the same seed played another game (${rc}):\n${first}\n---\n${out}\n${err}")
endif()
file(SHA256 "${LEAGUE}/TEAMS" teams_after)
file(SHA256 "${LEAGUE}/FB3.1" roster_after)
if(NOT teams_before STREQUAL teams_after OR NOT roster_before STREQUAL roster_after
   OR EXISTS "${LEAGUE}/SCORES" OR EXISTS "${LEAGUE}/BOX1.BOX")
  message(FATAL_ERROR "an exhibition game changed the league")
endif()

# Shown: every narration line in order, from the welcome to the end, then the final score;
# an exhibition between computer coaches still saves nothing, not even a halted game.
run_cli(play-game 1 2 --seed 5 --pbp)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Welcome to [^\n]+\n" OR NOT out MATCHES "\nFinal: [^\n]+\nScoring summary:\n")
  message(FATAL_ERROR "play-game --pbp failed (${rc}):\n${out}\n${err}")
endif()
string(FIND "${out}" "\nFinal: " final_at)
string(SUBSTRING "${out}" 0 ${final_at} narration)
string(REGEX MATCHALL "\n" narration_lines "${narration}")
list(LENGTH narration_lines narration_count)
if(narration_count LESS 300 OR NOT narration MATCHES "\n(1st|2nd|3rd|4th) and ")
  message(FATAL_ERROR "a shown game narrated only ${narration_count} lines:\n${narration}")
endif()
file(GLOB halted "${LEAGUE}/*.HAL")
file(SHA256 "${LEAGUE}/TEAMS" teams_after)
if(halted OR NOT teams_before STREQUAL teams_after OR EXISTS "${LEAGUE}/SCORES")
  message(FATAL_ERROR "a shown exhibition game changed the league: ${halted}")
endif()

# A league game goes into the league's results.
run_cli(play-game 3 4 --seed 8 --league)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Final: ")
  message(FATAL_ERROR "play-game --league failed (${rc}): ${out} ${err}")
endif()
file(SIZE "${LEAGUE}/SCORES" size)
if(NOT size EQUAL 78 OR NOT EXISTS "${LEAGUE}/BOX1.BOX")
  message(FATAL_ERROR "the league game left SCORES of ${size} bytes, or no box file")
endif()
run_cli(box 1)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the league game's box score cannot be read (${rc}): ${out} ${err}")
endif()

# Refusals.
run_cli(play-game 1 1)
if(rc EQUAL 0 OR NOT err MATCHES "Visiting and Home teams must be different!")
  message(FATAL_ERROR "a team played itself (${rc}): ${out} ${err}")
endif()
run_cli(play-game 1 Nowhere)
if(rc EQUAL 0 OR NOT err MATCHES "No team \"Nowhere\"")
  message(FATAL_ERROR "an unknown team was accepted (${rc}): ${out} ${err}")
endif()
