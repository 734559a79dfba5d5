# tolvane-cli host-game and join-game: two programs on loopback play a head-to-head league
# game to its end, the client once the visitor and once the home team. Both end with the
# same score and the same box score, line for line; the client's league folder is left
# exactly as it was; the host's league holds the game once and adds up as a season does
# (check_season: a league game outside the schedule). Then each program in turn ends
# abruptly in the middle of a game.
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

# The host's league after `count` games outside its schedule: each is held once, in SCORES,
# its box file and the standings, and the season lines add up.
function(check_host_league count why)
  execute_process(COMMAND ${CHECK} "${HOST}/Sample League" ${SKED_GAMES} --partial
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^Season consistent: 0 of ${SKED_GAMES} games played and ${count} outside the schedule, 4 teams\n$")
    message(FATAL_ERROR "${why}: the host's league does not add up (${rc}):\n${out}${err}")
  endif()
endfunction()
# The schedule of the four teams: twelve games.
set(SKED_GAMES 12)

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
  # The client's box score is the host's, line for line.
  file(READ ${WORK}/host${slot}.txt host_box)
  file(READ ${WORK}/client${slot}.txt client_box)
  file(STRINGS ${WORK}/host${slot}.txt host_lines)
  list(LENGTH host_lines host_count)
  if(host_count LESS 20)
    message(FATAL_ERROR "client slot ${slot}: the host wrote no box score")
  endif()
  if(NOT host_box STREQUAL client_box)
    message(FATAL_ERROR "client slot ${slot}: the box scores differ\n--- host\n${host_box}\n--- client\n${client_box}")
  endif()
  # The host's league holds each game once.
  if(NOT EXISTS "${HOST}/Sample League/BOX${game}.BOX")
    message(FATAL_ERROR "client slot ${slot}: the host saved no box file BOX${game}.BOX")
  endif()
  math(EXPR next "${game} + 1")
  if(EXISTS "${HOST}/Sample League/BOX${next}.BOX")
    message(FATAL_ERROR "client slot ${slot}: the host saved the game twice")
  endif()
  check_host_league(${game} "client slot ${slot}")
endforeach()
# Either program ends abruptly at play 40 (--quit-at-play: at once, closing nothing, as a
# killed one would): the other is told the link broke. The host plays
# the game to its end alone and records it once; the client records nothing.
foreach(quitter client host)
  math(EXPR game "${game} + 1")
  string(RANDOM LENGTH 4 ALPHABET 0123456789 r)
  math(EXPR port "20000 + ${r}")
  set(host_quit "")
  set(client_quit "")
  if(quitter STREQUAL "host")
    set(host_quit --quit-at-play 40)
  else()
    set(client_quit --quit-at-play 40)
  endif()
  execute_process(
    COMMAND ${CLI} --program ${HOST} host-game 1 2 --client-slot 2 --league --seed 7 --port ${port}
            --address 127.0.0.1 --wait 60 ${host_quit}
    COMMAND ${CLI} --program ${CLIENT} join-game 127.0.0.1 --port ${port} --seed 11 ${client_quit}
    RESULTS_VARIABLE rcs OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  list(GET rcs 0 host_rc)
  list(GET rcs 1 client_rc)
  math(EXPR next "${game} + 1")
  if(quitter STREQUAL "client")
    if(NOT host_rc EQUAL 0 OR NOT client_rc EQUAL 3)
      message(FATAL_ERROR "client quit: host-game and join-game ended ${rcs}\n${out}\n${err}")
    endif()
    if(NOT err MATCHES "The internet opponent has disconnected\\.")
      message(FATAL_ERROR "client quit: the host was not told\n${err}")
    endif()
    if(NOT EXISTS "${HOST}/Sample League/BOX${game}.BOX" OR EXISTS "${HOST}/Sample League/BOX${next}.BOX")
      message(FATAL_ERROR "client quit: the host did not record the game once")
    endif()
    check_host_league(${game} "client quit")
  else()
    if(NOT host_rc EQUAL 3 OR client_rc EQUAL 0)
      message(FATAL_ERROR "host quit: host-game and join-game ended ${rcs}\n${out}\n${err}")
    endif()
    if(NOT err MATCHES "The connection to the host was lost\\.")
      message(FATAL_ERROR "host quit: the client was not told\n${err}")
    endif()
    if(EXISTS "${HOST}/Sample League/BOX${game}.BOX")
      message(FATAL_ERROR "host quit: a game the host never finished was recorded")
    endif()
    math(EXPR game "${game} - 1")
    check_host_league(${game} "host quit")
  endif()
endforeach()

folder_digest("${CLIENT}" client_after)
if(NOT client_before STREQUAL client_after)
  message(FATAL_ERROR "the client's league folder changed")
endif()
