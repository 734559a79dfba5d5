# tolvane-cli play: the sample league plays its whole season without display (every game
# played, two game-score records and a box file per game, standings and season lines that
# agree with the scores) and the season is over; a second run finds nothing left; --week
# and --games mark only what they name; the chain's report goes with the counts. The season
# is cut to four games a team: every file the check reads is already written across several
# weeks, and a sixteen-game season only takes four times as long (the full schedule itself
# is checked by the schedule test).
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

function(expect_played count)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Played ${count} games? in [0-9]+\\.[0-9] seconds\n$")
    message(FATAL_ERROR "expected ${count} games (${rc}):\n${out}\n${err}")
  endif()
  string(REGEX MATCHALL "Week [0-9]+: [^\n]+ [0-9]+ @ [^\n]+ [0-9]+\n" lines "${out}")
  list(LENGTH lines n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "${n} game lines for ${count} games:\n${out}")
  endif()
endfunction()

# The default league: 32 teams, here with a schedule of 4 games each in 4 weeks.
run_cli(sample-league)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sample-league failed (${rc}): ${out} ${err}")
endif()
run_cli(schedule --games 4 --weeks 4 --division-games 0 --seed 7)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Games saved: 64\n")
  message(FATAL_ERROR "schedule of 4 games (${rc}): ${out} ${err}")
endif()
run_cli(play --all --seed 7)
expect_played(64)
if(NOT out MATCHES "\nAll requested games have been played.\nEvery game of the schedule has been played: the season is over.\nPlayed 64 games"
   OR err MATCHES "All requested games")
  message(FATAL_ERROR "the end of the season was not reported with the counts:\n${out}\n${err}")
endif()
if(out MATCHES "\r")
  message(FATAL_ERROR "progress was written to a file")
endif()
execute_process(COMMAND ${CHECK} "${WORK}/Sample League" 64
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the season does not add up (${rc}):\n${out}${err}")
endif()
run_cli(box 64)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Net Offense")
  message(FATAL_ERROR "box 64 (${rc}): ${out} ${err}")
endif()

# Nothing is left to play, and the user is told why.
foreach(options "--all" "")
  run_cli(play ${options})
  expect_played(0)
  if(NOT out MATCHES "^Every game of the schedule has been played: the season is over.\n" OR err MATCHES "No games are marked")
    message(FATAL_ERROR "play ${options} after the season:\n${out}\n${err}")
  endif()
endforeach()

# A small league: one week, then a number of games, then what is already marked.
run_cli(sample-league --teams 4 --seed 2 --name Small)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sample-league --teams 4 failed (${rc}): ${out} ${err}")
endif()
run_cli(play --week 2 --seed 1)
expect_played(2)
if(NOT out MATCHES "\nAll requested games have been played.\nPlayed 2 games" OR out MATCHES "season is over")
  message(FATAL_ERROR "--week 2 did not end with its report:\n${out}")
endif()
if(NOT out MATCHES "^Week 2: [^\n]+\nWeek 2: ")
  message(FATAL_ERROR "--week 2 played other weeks:\n${out}")
endif()
run_cli(play --games 3 --seed 1)
expect_played(3)
if(NOT out MATCHES "^Week 1: [^\n]+\nWeek 1: [^\n]+\nWeek 3: ")
  message(FATAL_ERROR "--games 3 did not take the next games:\n${out}")
endif()
run_cli(play)
if(NOT rc EQUAL 0 OR NOT err MATCHES "No games are marked to play" OR NOT out MATCHES "Played 0 games")
  message(FATAL_ERROR "play with nothing marked (${rc}): ${out} ${err}")
endif()
run_cli(play --all --week 3)
if(rc EQUAL 0)
  message(FATAL_ERROR "--all and --week were accepted together")
endif()
