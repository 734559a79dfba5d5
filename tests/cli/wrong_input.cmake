# tolvane-cli's exit status rule on wrong input: 2 for a command line that is wrong (an
# unknown command or option, a value out of its range), 1 for work that cannot be done.
# Every case says why on exactly one line of stderr, and leaves the program folder and the
# league byte for byte as they were (the lock file, which names its last holder, apart).
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

run_cli(sample-league)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sample-league (${rc}): ${out} ${err}")
endif()

# The hash of every file of the program folder, the lock files left out.
function(snapshot var)
  file(GLOB_RECURSE files RELATIVE ${WORK} ${WORK}/*)
  list(FILTER files EXCLUDE REGEX "(^|/)LEAGUE\\.LCK$")
  list(SORT files)
  set(sums "")
  foreach(f IN LISTS files)
    file(SHA256 "${WORK}/${f}" sum)
    string(APPEND sums "${f} ${sum}\n")
  endforeach()
  set(${var} "${sums}" PARENT_SCOPE)
endfunction()

# Each case: the arguments (separated by |), the exit status, and what stderr says (a
# pattern, with "." for a semicolon, which would split the list).
set(cases
  "play|--week|18@2@^tolvane-cli play: --week 18: the schedule has weeks 1 to 17\\. tolvane-cli help play shows its options\\.\n$"
  "play|--week|0@2@^tolvane-cli play: --week: 0 is not between 1 and "
  "play|--games|-3@2@^tolvane-cli play: --games: -3 is not between 1 and "
  "play|--seed|-1@2@^tolvane-cli play: --seed: \"-1\" is not a seed: seeds are whole numbers from 0 to 18446744073709551615\\. "
  "play|--seed|18446744073709551616@2@ is not a seed"
  "play|--all|--week|2@2@^tolvane-cli play: --all excludes --week\\. "
  "play|--frobnicate@2@^tolvane-cli play: unknown option \"--frobnicate\"\\. tolvane-cli help play shows its options\\.\n$"
  "play|extra@2@^tolvane-cli play: unexpected word \"extra\"\\. "
  "play-game|1@2@^tolvane-cli play-game: home is required\\. tolvane-cli help play-game shows its options\\.\n$"
  "play-game|1|2|--seed|x@2@^tolvane-cli play-game: --seed: \"x\" is not a seed"
  "schedule|--weeks|0@2@^tolvane-cli schedule: --weeks: 0 is not between 1 and 25\\. "
  "schedule|--weeks|26@2@^tolvane-cli schedule: --weeks: 26 is not between 1 and 25\\. "
  "schedule|--games|0@2@^tolvane-cli schedule: --games: 0 is not between 2 and 20\\. "
  "schedule|--games|1@2@^tolvane-cli schedule: --games: 1 is not between 2 and 20\\. "
  "schedule|--games|21@2@^tolvane-cli schedule: --games: 21 is not between 2 and 20\\. "
  "schedule|--games|18@2@^tolvane-cli schedule: --games 18 in --weeks 17: a team plays at most one game a week\\. "
  "schedule|--division-games|3@2@^tolvane-cli schedule: --division-games: 3 is not between 0 and 2\\. "
  "schedule|--games|20|--weeks|20|--division-games|0|--seed|1@1@^Schedule is missing [0-9]+ Games. the league keeps its schedule\\. "
  "sample-league|--teams|500@2@^tolvane-cli sample-league: --teams: 500 is not between 2 and 192\\. "
  "sample-league|--teams|1@2@^tolvane-cli sample-league: --teams: 1 is not between 2 and 192\\. "
  "box|x@2@^tolvane-cli box: game: \"x\" is not a whole number\\. tolvane-cli help box shows its options\\.\n$"
  "box|99@1@^No box file BOX99\\.BOX in "
  "league|${WORK}/no such folder@1@^The league folder ${WORK}/no such folder does not exist: No such folder. the league stays ${WORK}/Sample League\\.\n$"
  "frobnicate@2@^tolvane-cli: unknown command \"frobnicate\". the commands are startup, teams, schedule, "
  "help|frobnicate@2@^tolvane-cli: unknown command \"frobnicate\". the commands are startup, teams, schedule, "
  "--frobnicate@2@^tolvane-cli: unknown option \"--frobnicate\"\\. tolvane-cli help lists the commands\\.\n$"
  "reset-stats@1@^reset-stats zeroes every season statistic"
  "play-game|1|1@2@^tolvane-cli play-game: Visiting and Home teams must be different! tolvane-cli help play-game shows its options\\.\n$"
  "play-game|1|Nowhere@2@^tolvane-cli play-game: No team \"Nowhere\" in .* tolvane-cli teams lists the teams\\. tolvane-cli help play-game shows its options\\.\n$"
  "sample-league|--name|../escape@2@^tolvane-cli sample-league: --name: \"\\.\\./escape\" is not a plain folder name inside the program folder\\. "
  "sample-league|--name|..@2@^tolvane-cli sample-league: --name: \"\\.\\.\" is not a plain folder name"
  "startup|--program|x@2@^tolvane-cli startup: \"--program\" is an option of tolvane-cli itself and goes before the command: tolvane-cli --program VALUE startup\\. "
)

snapshot(before)
foreach(case IN LISTS cases)
  string(REPLACE "@" ";" parts "${case}")
  list(GET parts 0 words)
  list(GET parts 1 expected)
  list(GET parts 2 says)
  string(REPLACE "|" ";" words "${words}")
  run_cli(${words})
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT rc EQUAL expected OR NOT lines EQUAL 1 OR NOT err MATCHES "${says}")
    message(FATAL_ERROR "${words}: exit ${rc} (expected ${expected}), ${lines} lines on stderr:\n${err}\nstdout: ${out}")
  endif()
  snapshot(after)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "${words} changed the program folder:\n${before}\n---\n${after}")
  endif()
  if(words STREQUAL "frobnicate")
    set(unknown_run "${err}")
  elseif(words STREQUAL "help;frobnicate" AND NOT err STREQUAL unknown_run)
    message(FATAL_ERROR "help frobnicate and frobnicate differ:\n${err}\n${unknown_run}")
  endif()
endforeach()

# A league folder that cannot be entered is refused, saying why. Root enters every folder,
# so as root the program runs as the user nobody, on a program folder of nobody's. Nobody may
# not be able to enter the work folder (a clone under a folder only its owner may enter): as
# root the case runs in a scratch folder of the system's temporary folder, which every user
# may enter, with a copy of the program and the files it ships beside it.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_user)
set(program ${WORK})
set(cli ${CLI})
set(scratch "")
set(closed ${WORK}/closed)
if(uid STREQUAL "0")
  find_program(SETPRIV setpriv)
  if(NOT SETPRIV)
    return()
  endif()
  set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
  execute_process(COMMAND mktemp -d /tmp/tolvane-wrong-input.XXXXXX
    OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
  if(NOT made EQUAL 0 OR scratch STREQUAL "")
    message(FATAL_ERROR "no scratch folder could be made in /tmp (${made})")
  endif()
  execute_process(COMMAND chmod 755 ${scratch})
  # The program as installed: bin/ and share/tolvane/ beside it.
  get_filename_component(bin ${CLI} DIRECTORY)
  get_filename_component(cli_name ${CLI} NAME)
  file(COPY ${CLI} DESTINATION ${scratch}/bin)
  if(IS_DIRECTORY ${bin}/../share/tolvane)
    file(COPY ${bin}/../share/tolvane DESTINATION ${scratch}/share)
  endif()
  set(cli ${scratch}/bin/${cli_name})
  set(program ${scratch}/nobody)
  set(closed ${scratch}/closed)
  execute_process(COMMAND ${cli} --program ${program} sample-league --teams 2 OUTPUT_QUIET)
  execute_process(COMMAND chown -R 65534:65534 ${program})
endif()
file(MAKE_DIRECTORY ${closed}/inner)
execute_process(COMMAND chmod 700 ${closed})
if(NOT uid STREQUAL "0")
  execute_process(COMMAND chmod 000 ${closed})
endif()
execute_process(COMMAND ${as_user} ${cli} --program ${program} league ${closed}/inner
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# A program folder inside it is told as closed, not as missing.
execute_process(COMMAND ${as_user} ${cli} --program ${closed}/inner startup
  RESULT_VARIABLE closed_rc OUTPUT_VARIABLE closed_out ERROR_VARIABLE closed_err)
execute_process(COMMAND chmod 700 ${closed})
if(scratch)
  file(REMOVE_RECURSE ${scratch})
endif()
if(NOT closed_rc EQUAL 1 OR NOT closed_err STREQUAL "The program folder ${closed}/inner cannot be entered: Permission denied\n")
  message(FATAL_ERROR "a program folder that cannot be entered (${closed_rc}): ${closed_out} ${closed_err}")
endif()
if(NOT rc EQUAL 1 OR NOT err MATCHES "^The league folder ${closed}/inner cannot be entered: Permission denied. the league stays ${program}/Sample League\\.\n$")
  message(FATAL_ERROR "league on a folder that cannot be entered (${rc}): ${out} ${err}")
endif()
