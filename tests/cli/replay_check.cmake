# tolvane-cli replay-check: a season of a sample league played in a folder of its own,
# its league-wide rates printed beside the real-life lines, seed by seed and together;
# the current league is replayed from a copy and left as it was.
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

set(number "-?[0-9]+\\.[0-9]+")
set(rows "Completion %" "Yards per attempt" "Interception %" "Sack %" "Yards per carry" "Punt average"
         "Field goal %" "Points per team-game")

# Two seasons of a league of four teams: a column for each seed, then both together, the
# real lines and the difference.
run_cli(replay-check --teams 4 --seed 5 --seeds 2)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "replay-check failed (${rc}): ${out} ${err}")
endif()
if(NOT out MATCHES "^Sample league of 4 teams, seed 1\nSeed 5: 12 games played\nSeed 6: 12 games played\n +Seed 5 +Seed 6 +Replay +Real +Diff\n")
  message(FATAL_ERROR "unexpected heading:\n${out}")
endif()
foreach(row IN LISTS rows)
  if(NOT out MATCHES "\n${row} +${number} +${number} +${number} +${number} +[-+]${number}\n")
    message(FATAL_ERROR "no figures for ${row}:\n${out}")
  endif()
endforeach()
# The real lines are those of a modern season; the replay is a football season.
string(REGEX MATCH "\nCompletion % +(${number}) +(${number}) +(${number}) +(${number})" _ "${out}")
if(CMAKE_MATCH_4 LESS 55 OR CMAKE_MATCH_4 GREATER 70 OR CMAKE_MATCH_3 LESS 45 OR CMAKE_MATCH_3 GREATER 80)
  message(FATAL_ERROR "completion figures out of reach:\n${out}")
endif()
if(EXISTS "${WORK}/Sample League")
  message(FATAL_ERROR "the replay left a league in the program folder")
endif()

# The same seed plays the same season.
run_cli(replay-check --teams 4 --seed 5)
string(REGEX MATCH "\nYards per carry[^\n]+" first "${out}")
run_cli(replay-check --teams 4 --seed 5)
string(REGEX MATCH "\nYards per carry[^\n]+" second "${out}")
if(NOT first OR NOT first STREQUAL second)
  message(FATAL_ERROR "two runs of seed 5 differ: '${first}' and '${second}'")
endif()

# Without a current league there is nothing to replay.
run_cli(replay-check --current)
if(rc EQUAL 0 OR NOT err MATCHES "The current league has no teams to replay.")
  message(FATAL_ERROR "replay-check --current without a league (${rc}): ${out} ${err}")
endif()

# The current league is replayed from a copy: its files stay as they were.
run_cli(sample-league --teams 4 --seed 2 --name Small)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sample-league failed (${rc}): ${out} ${err}")
endif()
file(GLOB league_files "${WORK}/Small/*")
foreach(f IN LISTS league_files)
  file(SHA256 "${f}" hash)
  list(APPEND before "${f}=${hash}")
endforeach()
run_cli(replay-check --current --seed 3)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^League: ${WORK}/Small\nSeed 3: 12 games played\n")
  message(FATAL_ERROR "replay-check --current (${rc}): ${out} ${err}")
endif()
file(GLOB league_files "${WORK}/Small/*")
set(after "")
foreach(f IN LISTS league_files)
  file(SHA256 "${f}" hash)
  list(APPEND after "${f}=${hash}")
endforeach()
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the current league changed:\n${before}\n${after}")
endif()
run_cli(replay-check --current --teams 8)
if(rc EQUAL 0)
  message(FATAL_ERROR "--current with --teams was accepted")
endif()
