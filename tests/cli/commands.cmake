# tolvane-cli's commands as a new user finds them: --help and help list every command,
# help COMMAND shows one, --version answers, an unknown command is named, no command gets
# the help, and the README lists exactly the commands of --help.
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

execute_process(COMMAND ${CLI} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT help MATCHES "Subcommands:\n")
  message(FATAL_ERROR "--help (${rc}): ${help} ${err}")
endif()
# The commands: the indented words after "Subcommands:".
string(REGEX REPLACE "^.*Subcommands:\n" "" listed "${help}")
string(REGEX MATCHALL "(^|\n)  [a-z-]+" commands "${listed}")
list(TRANSFORM commands REPLACE "^\n?  " "")
foreach(expected startup teams schedule box sample-league play play-game help)
  list(FIND commands ${expected} at)
  if(at LESS 0)
    message(FATAL_ERROR "--help does not list ${expected}: ${commands}")
  endif()
endforeach()

# The help ends by naming what only the desktop program does.
if(NOT help MATCHES "\nThe playoffs, reports, leaders, rosters, draft and website are in the desktop program, tolvane\\.\n$")
  message(FATAL_ERROR "--help does not end with the desktop program's line:\n${help}")
endif()

execute_process(COMMAND ${CLI} help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL help)
  message(FATAL_ERROR "help is not --help (${rc}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${CLI} help schedule RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "--replace" OR NOT out MATCHES "--division-games")
  message(FATAL_ERROR "help schedule (${rc}): ${out} ${err}")
endif()

execute_process(COMMAND ${CLI} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^tolvane-cli [0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version (${rc}): ${out} ${err}")
endif()

# Unknown commands are named, with the list of commands, and change nothing.
foreach(unknown frobnicate "help frobnicate")
  separate_arguments(words UNIX_COMMAND "${unknown}")
  run_cli(${words})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^tolvane-cli: unknown command \"frobnicate\"; the commands are startup, teams, schedule, "
     OR err MATCHES "subcommand is required")
    message(FATAL_ERROR "${unknown} (${rc}): ${out} ${err}")
  endif()
endforeach()
file(GLOB made ${WORK}/*)
if(made)
  message(FATAL_ERROR "an unknown command wrote ${made}")
endif()

execute_process(COMMAND ${CLI} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "tolvane-cli needs a command" OR NOT err MATCHES "Subcommands:\n")
  message(FATAL_ERROR "no command (${rc}): ${out} ${err}")
endif()

# The command lists of the README and of the manual: one "tolvane-cli [--program DIR]
# COMMAND" line per command of --help but help itself, in its order, and no other.
set(expected ${commands})
list(REMOVE_ITEM expected help)
foreach(file ${README} ${MANUAL})
  file(READ ${file} text)
  string(REGEX MATCHALL "\ntolvane-cli \\[--program DIR\\] [a-z-]+" documented "${text}")
  list(TRANSFORM documented REPLACE "^\ntolvane-cli \\[--program DIR\\] " "")
  list(REMOVE_DUPLICATES documented)
  if(NOT documented STREQUAL expected)
    message(FATAL_ERROR "${file} lists the commands ${documented}; --help lists ${expected}")
  endif()
endforeach()

# The desktop program reads its own options before it needs a display: a word it does not
# take is named, with status 2, where no display is.
if(DESKTOP)
  foreach(word --bogus -bogus --game-port=1451)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                            ${DESKTOP} ${word}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 2 OR NOT err STREQUAL "Unknown option \"${word}\"; tolvane --help lists the options.\n")
      message(FATAL_ERROR "tolvane ${word} without a display (${rc}): ${out} ${err}")
    endif()
  endforeach()
endif()
