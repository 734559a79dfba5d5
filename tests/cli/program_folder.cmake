# tolvane-cli and its program folder: without --program it is "Tolvane Football" in
# $XDG_DATA_HOME, or in ~/.local/share; a program folder that does not exist is refused and
# left unmade, except by sample-league, which makes it; a file is no program folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# run_env(environment... -- args...): the program with only the given data and home
# folders, leaving rc, out and err behind.
function(run_env)
  list(FIND ARGN "--" split)
  list(SUBLIST ARGN 0 ${split} environment)
  math(EXPR first "${split} + 1")
  list(SUBLIST ARGN ${first} -1 arguments)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=HOME ${environment} ${CLI} ${arguments}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The data folder: nothing is made by a command that needs a program folder...
set(DEFAULT "${WORK}/data/Tolvane Football")
run_env(XDG_DATA_HOME=${WORK}/data -- startup)
if(rc EQUAL 0 OR NOT err MATCHES "The program folder ${DEFAULT} does not exist. Make it with a league in it: tolvane-cli sample-league"
   OR EXISTS ${WORK}/data)
  message(FATAL_ERROR "a missing default program folder was not refused (${rc}): ${out} ${err}")
endif()
# ...sample-league makes it, with the league, and later commands find it there.
run_env(XDG_DATA_HOME=${WORK}/data -- sample-league --teams 2)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^League folder: ${DEFAULT}/Sample League\n" OR NOT EXISTS "${DEFAULT}/FBPARKS")
  message(FATAL_ERROR "sample-league in the default program folder (${rc}): ${out} ${err}")
endif()
run_env(XDG_DATA_HOME=${WORK}/data -- startup)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Program folder: ${DEFAULT}\nLeague folder: ${DEFAULT}/Sample League\nTeams: 2\n")
  message(FATAL_ERROR "startup in the default program folder (${rc}): ${out} ${err}")
endif()

# Without XDG_DATA_HOME, or with a relative one, the folder lies under HOME.
foreach(data "" "XDG_DATA_HOME=relative")
  run_env(${data} HOME=${WORK}/home -- startup)
  if(rc EQUAL 0 OR NOT err MATCHES "The program folder ${WORK}/home/.local/share/Tolvane Football does not exist"
     OR EXISTS ${WORK}/home)
    message(FATAL_ERROR "the folder under HOME (${data}) (${rc}): ${out} ${err}")
  endif()
endforeach()
run_env(-- startup)
if(rc EQUAL 0 OR NOT err MATCHES "There is no default program folder")
  message(FATAL_ERROR "no HOME and no data folder (${rc}): ${out} ${err}")
endif()

# A given program folder that does not exist: refused and not made, except by sample-league.
set(DEEP ${WORK}/no/such/deep/path)
foreach(command startup teams schedule play "box;1" "play-game;1;2")
  run_env(HOME=${WORK}/home -- --program ${DEEP} ${command})
  if(rc EQUAL 0 OR NOT err MATCHES "The program folder ${DEEP} does not exist. Give a folder that exists"
     OR EXISTS ${WORK}/no)
    message(FATAL_ERROR "${command} on a missing program folder (${rc}): ${out} ${err}")
  endif()
endforeach()
run_env(HOME=${WORK}/home -- --program ${DEEP} sample-league --teams 2)
if(NOT rc EQUAL 0 OR NOT EXISTS "${DEEP}/Sample League/TEAMS")
  message(FATAL_ERROR "sample-league did not make its program folder (${rc}): ${out} ${err}")
endif()

# A file is no program folder.
file(WRITE ${WORK}/plain-file "")
run_env(HOME=${WORK}/home -- --program ${WORK}/plain-file sample-league)
if(rc EQUAL 0 OR NOT err MATCHES "The program folder ${WORK}/plain-file is not a folder")
  message(FATAL_ERROR "a file was taken as program folder (${rc}): ${out} ${err}")
endif()
