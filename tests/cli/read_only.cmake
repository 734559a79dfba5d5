# A league the user may only read, for real: the permissions are those of an unprivileged
# user (root, who may write anywhere, runs the program as "nobody"). The commands that look
# work and write nothing; a command that writes is refused, naming the file and the reason.
# A program folder the user may only read keeps a league elsewhere usable.
#
# Prints "SKIP: ..." (a skipped test) when the program cannot be run as another user.
if(EXISTS ${WORK})
  # An earlier run left its folders read-only; they must go before the fresh start.
  execute_process(COMMAND chmod -R u+w ${WORK})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

set(league "${WORK}/Sample League")

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_user)
if(uid STREQUAL "0")
  find_program(SETPRIV setpriv)
  if(NOT SETPRIV)
    message("SKIP: running as root without setpriv, the program cannot be run as an unprivileged user")
    return()
  endif()
  set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
  execute_process(COMMAND ${as_user} ${CLI} --version RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message("SKIP: the user nobody cannot run ${CLI} (${rc}): ${err}")
    return()
  endif()
endif()

# The league is made and one game played while everything can still be written.
run_cli(sample-league --teams 4 --seed 3)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sample-league failed (${rc}): ${out} ${err}")
endif()
run_cli(play --games 1 --seed 1)
if(NOT rc EQUAL 0 OR NOT EXISTS "${league}/BOX1.BOX")
  message(FATAL_ERROR "the first game failed (${rc}): ${out} ${err}")
endif()
file(MAKE_DIRECTORY ${WORK}/Other)  # a folder to choose as the league later

# A work folder under a folder the unprivileged user cannot enter (root's home, a private
# temporary folder) cannot be reached by the program run as that user: nothing to test.
if(as_user)
  execute_process(COMMAND ${as_user} test -r ${league} -a -x ${league} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message("SKIP: the user nobody cannot enter ${WORK}; the folders above it are closed to him")
    return()
  endif()
endif()

# run_cli as the unprivileged user.
function(run_as_user)
  execute_process(COMMAND ${as_user} ${CLI} --program ${WORK} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Every file under the work folder with its contents' hash, one per line.
function(snapshot result)
  file(GLOB_RECURSE files LIST_DIRECTORIES true ${WORK}/*)
  list(SORT files)
  set(lines "")
  foreach(f ${files})
    if(IS_DIRECTORY ${f})
      string(APPEND lines "${f}/\n")
    else()
      file(SHA256 ${f} hash)
      string(APPEND lines "${f} ${hash}\n")
    endif()
  endforeach()
  set(${result} "${lines}" PARENT_SCOPE)
endfunction()

function(expect_unchanged before what)
  snapshot(now)
  if(NOT now STREQUAL before)
    message(FATAL_ERROR "${what} changed the files:\nbefore:\n${before}\nafter:\n${now}")
  endif()
endfunction()

# The commands that look, each with what it must show, and no word on the error stream.
function(expect_views_work what)
  snapshot(before)
  run_as_user(startup)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "Program folder: ${WORK}\nLeague folder: ${league}\nTeams: 4\n" OR err)
    message(FATAL_ERROR "startup ${what} (${rc}):\n${out}${err}")
  endif()
  run_as_user(teams)
  # The one game played: one team won it and one lost it, the other two have not played.
  set(winner "")
  set(loser "")
  if(out MATCHES "\n[0-9]+ +([A-Za-z][A-Za-z ]*[a-z]) +[A-Z]+ +Harbor +1-0-0\n")
    set(winner "${CMAKE_MATCH_1}")
  endif()
  if(out MATCHES "\n[0-9]+ +([A-Za-z][A-Za-z ]*[a-z]) +[A-Z]+ +Harbor +0-1-0\n")
    set(loser "${CMAKE_MATCH_1}")
  endif()
  if(NOT loser)
    set(winner "")
  endif()
  if(NOT rc EQUAL 0 OR NOT winner OR err)
    message(FATAL_ERROR "teams ${what} (${rc}):\n${out}${err}")
  endif()
  run_as_user(box 1)
  if(NOT rc EQUAL 0 OR NOT (out MATCHES "2004 ${winner} \\(1-0\\)[ 0-9]+\n2004 ${loser} \\(0-1\\)[ 0-9]+\n"
                                OR out MATCHES "2004 ${loser} \\(0-1\\)[ 0-9]+\n2004 ${winner} \\(1-0\\)[ 0-9]+\n") OR err)
    message(FATAL_ERROR "box 1 ${what} (${rc}):\n${out}${err}")
  endif()
  expect_unchanged("${before}" "a command that looks ${what}")
endfunction()

# ---- The whole program folder and its league read-only ----------------------------------
file(CHMOD_RECURSE ${WORK} FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The user truly cannot write there; otherwise this test would show nothing.
execute_process(COMMAND ${as_user} ${CMAKE_COMMAND} -E touch "${league}/PROBE" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(rc EQUAL 0 OR EXISTS "${league}/PROBE")
  message(FATAL_ERROR "the read-only league can be written by the user running the program")
endif()
expect_views_work("in a read-only league")

snapshot(before)
foreach(command "play;--games;1" "schedule;--replace" "reset-stats;--yes")
  run_as_user(${command})
  if(rc EQUAL 0 OR NOT err MATCHES "The league in ${league} cannot be written: ${league}/LEAGUE.LCK: Permission denied")
    message(FATAL_ERROR "${command} in a read-only league (${rc}):\n${out}${err}")
  endif()
endforeach()
expect_unchanged("${before}" "a refused command")

# ---- Only the program folder read-only --------------------------------------------------
# The league is the user's own; the preferences, the stadium table and the folder itself
# are not.
foreach(folder ${league} ${WORK}/Other)
  if(as_user)
    execute_process(COMMAND chown -R 65534:65534 ${folder})
  endif()
  file(CHMOD_RECURSE ${folder} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(CHMOD ${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
endforeach()
expect_views_work("with a read-only program folder")

run_as_user(play --games 1 --seed 2)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Played 1 game" OR NOT EXISTS "${league}/BOX2.BOX")
  message(FATAL_ERROR "play with a read-only program folder (${rc}):\n${out}${err}")
endif()

# Choosing another league needs the preferences: refused with the file and the reason, and
# the current league stays.
file(SHA256 ${WORK}/SETWINFB.DAT before)
run_as_user(league ${WORK}/Other)
if(rc EQUAL 0 OR NOT err MATCHES "Cannot write ${WORK}/SETWINFB.DAT: Permission denied")
  message(FATAL_ERROR "league with read-only preferences (${rc}):\n${out}${err}")
endif()
file(SHA256 ${WORK}/SETWINFB.DAT after)
run_as_user(league)
if(NOT before STREQUAL after OR NOT out MATCHES "League folder: ${league}\n")
  message(FATAL_ERROR "the refused choice changed the current league:\n${out}${err}")
endif()

execute_process(COMMAND chmod -R u+w ${WORK})
