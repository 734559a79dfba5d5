# tolvane-cli host-game and join-game: two programs on loopback play a head-to-head league
# game to its end, the client once the visitor and once the home team. Both end with the
# same score and the client's box score holds the host's heading, scoring summary and team
# statistics; the client's league folder is left exactly as it was; the host's league holds
# the game once.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

set(HOST "${WORK}/host")
set(CLIENT "${WORK}/client")
foreach(folder "${HOST}" "${CLIENT}")
  execute_process(COMMAND ${CLI} --program ${folder} sample-league --teams 4 --seed 3
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sample-league failed (${rc}): ${out} ${err}")
  endif()
endforeach()

function(folder_digest folder result)
  file(GLOB_RECURSE files RELATIVE "${folder}" "${folder}/*")
  list(SORT files)
  set(all "")
  foreach(f ${files})
    file(SHA256 "${folder}/${f}" h)
    string(APPEND all "${f}=${h}\n")
  endforeach()
  set(${result} "${all}" PARENT_SCOPE)
endfunction()

folder_digest("${CLIENT}" client_before)
set(game 0)
foreach(slot 1 2)
  math(EXPR game "${game} + 1")
  string(RANDOM LENGTH 4 ALPHABET 0123456789 r)
  math(EXPR port "20000 + ${r}")
  # The host's standard output feeds the client's input, which it never reads: the two
  # programs run side by side.
  execute_process(
    COMMAND ${CLI} --program ${HOST} host-game 1 2 --client-slot ${slot} --league --seed 7 --port ${port}
            --address 127.0.0.1 --box ${WORK}/host${slot}.txt --date "Sunday, January 4, 2026" --wait 60
    COMMAND ${CLI} --program ${CLIENT} join-game 127.0.0.1 --port ${port} --seed 11 --name Caller
            --box ${WORK}/client${slot}.txt --date "Sunday, January 4, 2026"
    RESULTS_VARIABLE rcs OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rcs STREQUAL "0;0")
    message(FATAL_ERROR "client slot ${slot}: host-game and join-game ended ${rcs}\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "Final: [A-Za-z ]+ [0-9]+, [A-Za-z ]+ [0-9]+\n")
    message(FATAL_ERROR "client slot ${slot}: no final score\n${out}\n${err}")
  endif()
  # The client's box score holds the host's heading, scoring summary (the final score
  # among it) and team statistics line for line.
  file(STRINGS ${WORK}/host${slot}.txt host_lines)
  file(STRINGS ${WORK}/client${slot}.txt client_lines)
  list(LENGTH host_lines host_count)
  if(host_count LESS 20)
    message(FATAL_ERROR "client slot ${slot}: the host wrote no box score")
  endif()
  list(GET host_lines 0 host_heading)
  list(GET client_lines 0 client_heading)
  if(NOT host_heading STREQUAL client_heading)
    message(FATAL_ERROR "client slot ${slot}: the headings differ\n${host_heading}\n${client_heading}")
  endif()
  foreach(line IN LISTS host_lines)
    if(line MATCHES "^[1-7] [A-Z]" OR line MATCHES "^(First Downs|Rushes|Passes|Sacked|Penalties|Turnovers|Time|Third Down|Fourth Down|Net Offense) ")
      list(FIND client_lines "${line}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "client slot ${slot}: the client's box score lacks the host's line\n${line}")
      endif()
    endif()
  endforeach()
  # The host's league holds each game once.
  if(NOT EXISTS "${HOST}/Sample League/BOX${game}.BOX")
    message(FATAL_ERROR "client slot ${slot}: the host saved no box file BOX${game}.BOX")
  endif()
  math(EXPR next "${game} + 1")
  if(EXISTS "${HOST}/Sample League/BOX${next}.BOX")
    message(FATAL_ERROR "client slot ${slot}: the host saved the game twice")
  endif()
endforeach()
folder_digest("${CLIENT}" client_after)
if(NOT client_before STREQUAL client_after)
  message(FATAL_ERROR "the client's league folder changed")
endif()
