# tolvane-cli bench: a small season of a new sample league and one shown game give the
# pinned signature, the same again on a second run, and another one from another seed.
# The pinned value moves only with a change that is meant to change what the engine plays,
# writes or narrates; such a change says so in its commit.
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

set(PINNED_SIGNATURE 529a6029efcbfb2a)
set(SMALL_RUN --teams 4 --games 6 --shown 1 --engine-games 2)

function(expect_signature label)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Signature: ([0-9a-f]+)\n")
    message(FATAL_ERROR "${label} (${rc}):\n${out}\n${err}")
  endif()
  set(signature ${CMAKE_MATCH_1} PARENT_SCOPE)
  if(NOT out MATCHES "Season: 6 games of 4 teams in [0-9.]+ s \\([0-9.]+ ms/game\\)\n")
    message(FATAL_ERROR "${label}: no season line:\n${out}")
  endif()
  if(NOT out MATCHES "Shown: 1 games, [1-9][0-9]* narration lines in [0-9.]+ s\n")
    message(FATAL_ERROR "${label}: no shown-game line:\n${out}")
  endif()
  if(NOT out MATCHES "Engine alone: 2 games, [0-9.]+ ms/game\n")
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

run_cli(bench ${SMALL_RUN} --seed 2)
expect_signature("another seed")
if(signature STREQUAL PINNED_SIGNATURE)
  message(FATAL_ERROR "another seed gave the same signature ${signature}")
endif()

# The run leaves nothing behind in the program folder it was given.
file(GLOB left ${WORK}/*)
if(left)
  message(FATAL_ERROR "bench left files in the program folder: ${left}")
endif()
