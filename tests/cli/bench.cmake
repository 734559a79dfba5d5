# tolvane-cli bench: a small season of a new sample league and one shown game give the
# pinned signature, the same again on a second run and for any number of games at once,
# and another one from another seed.
# The pinned value moves only with a change that is meant to change what the engine plays,
# writes or narrates; such a change says so in its commit.
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

set(PINNED_SIGNATURE c3cd3baea5602024)
set(SMALL_RUN --teams 4 --games 6 --shown 1 --engine-games 2 --large-teams 0)

function(expect_signature label)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Signature: ([0-9a-f]+)\n")
    message(FATAL_ERROR "${label} (${rc}):\n${out}\n${err}")
  endif()
  set(signature ${CMAKE_MATCH_1} PARENT_SCOPE)
  if(NOT out MATCHES "Season: 6 games of 4 teams in [0-9.]+ s \\([0-9.]+ ms/game, [0-9.]+ ms/game of CPU\\)\n")
    message(FATAL_ERROR "${label}: no season line:\n${out}")
  endif()
  if(NOT out MATCHES "Shown: 1 games, [1-9][0-9]* narration lines in [0-9.]+ s\n")
    message(FATAL_ERROR "${label}: no shown-game line:\n${out}")
  endif()
  if(NOT out MATCHES "Engine alone: 2 games, [0-9.]+ ms/game, [0-9.]+ ms/game of CPU\n")
    message(FATAL_ERROR "${label}: no engine-alone line:\n${out}")
  endif()
endfunction()

run_cli(bench ${SMALL_RUN})
expect_signature("the small run")
if(NOT signature STREQUAL PINNED_SIGNATURE)
  message(FATAL_ERROR "the small run's signature is ${signature}, pinned ${PINNED_SIGNATURE}:\n${out}")
endif()

run_cli(bench ${SMALL_RUN} --seed 1)
expect_signature("the small run again")
if(NOT signature STREQUAL PINNED_SIGNATURE)
  message(FATAL_ERROR "a second run gave ${signature}, the first ${PINNED_SIGNATURE}")
endif()

# The games of a week played one at a time or four at once: the same signature.
foreach(jobs 1 4)
  run_cli(bench ${SMALL_RUN} --jobs ${jobs})
  expect_signature("the small run with --jobs ${jobs}")
  if(NOT signature STREQUAL PINNED_SIGNATURE)
    message(FATAL_ERROR "--jobs ${jobs} gave ${signature}, pinned ${PINNED_SIGNATURE}")
  endif()
endforeach()

run_cli(bench ${SMALL_RUN} --seed 2)
expect_signature("another seed")
if(signature STREQUAL PINNED_SIGNATURE)
  message(FATAL_ERROR "another seed gave the same signature ${signature}")
endif()

# The large season: a league past the 48 teams with stadiums of their own, timed on its
# own line; without it no such line.
run_cli(bench --teams 2 --games 1 --shown 0 --engine-games 0 --large-teams 50 --large-games 4)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\nLarge season: 4 games of 50 teams in [0-9.]+ s \\([0-9.]+ ms/game, [0-9.]+ ms/game of CPU\\)\n")
  message(FATAL_ERROR "the large season (${rc}):\n${out}\n${err}")
endif()
if(out MATCHES "Engine alone")
  message(FATAL_ERROR "--engine-games 0 still timed the engine:\n${out}")
endif()
run_cli(bench ${SMALL_RUN})
if(out MATCHES "Large season")
  message(FATAL_ERROR "--large-teams 0 still played a large season:\n${out}")
endif()
run_cli(bench --large-teams 1)
if(rc EQUAL 0 OR out MATCHES "Signature")
  message(FATAL_ERROR "a large league of one team was taken (${rc}):\n${out}\n${err}")
endif()

# The run leaves nothing behind in the program folder it was given.
file(GLOB left ${WORK}/*)
if(left)
  message(FATAL_ERROR "bench left files in the program folder: ${left}")
endif()
