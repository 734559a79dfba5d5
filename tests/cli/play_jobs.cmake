# tolvane-cli play --jobs: a season's results do not depend on how many games of a week are
# played at once. The same sample league, played with the same seed by 1, 2 and 8 jobs,
# ends with byte-identical league folders; so does the largest league, played by 1 and 4
# jobs (its first two weeks: 96 games a week, every team in each).
include(${CMAKE_CURRENT_LIST_DIR}/cli_common.cmake)

# Plays league `name` of `teams` teams from seed 5 with each job count in a program folder
# of its own, `play_args` saying what to play, and compares every league file of the
# first folder with the others.
function(expect_same_files_for_any_jobs name teams play_args)
  set(first "")
  foreach(jobs ${ARGN})
    set(folder ${WORK}/${name}-jobs-${jobs})
    execute_process(COMMAND ${CLI} --program ${folder} sample-league --teams ${teams} --seed 3 --name League
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "sample-league --teams ${teams} (${rc}): ${out} ${err}")
    endif()
    execute_process(COMMAND ${CLI} --program ${folder} play ${play_args} --seed 5 --jobs ${jobs}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "Played [1-9][0-9]* games in")
      message(FATAL_ERROR "play ${play_args} --jobs ${jobs} on ${teams} teams (${rc}):\n${out}\n${err}")
    endif()
    # The game lines come in schedule order whatever the jobs.
    string(REGEX REPLACE "Played [0-9]+ games in [0-9.]+ seconds\n$" "" lines "${out}")
    if(NOT first)
      set(first ${jobs})
      set(first_lines "${lines}")
      file(GLOB_RECURSE files RELATIVE ${WORK}/${name}-jobs-${first}/League ${WORK}/${name}-jobs-${first}/League/*)
      list(REMOVE_ITEM files LEAGUE.LCK)
      list(LENGTH files count)
      if(count LESS 10)
        message(FATAL_ERROR "the league of ${teams} teams holds only ${count} files: ${files}")
      endif()
      continue()
    endif()
    if(NOT lines STREQUAL first_lines)
      message(FATAL_ERROR "--jobs ${jobs} printed other games than --jobs ${first} on ${teams} teams")
    endif()
    file(GLOB_RECURSE others RELATIVE ${folder}/League ${folder}/League/*)
    list(REMOVE_ITEM others LEAGUE.LCK)
    if(NOT others STREQUAL files)
      message(FATAL_ERROR "--jobs ${jobs} left other files than --jobs ${first}:\n${others}\n${files}")
    endif()
    foreach(f ${files})
      file(SHA256 ${WORK}/${name}-jobs-${first}/League/${f} a)
      file(SHA256 ${folder}/League/${f} b)
      if(NOT a STREQUAL b)
        message(FATAL_ERROR "${f} of ${teams} teams differs between --jobs ${first} and --jobs ${jobs}")
      endif()
    endforeach()
  endforeach()
endfunction()

expect_same_files_for_any_jobs(sample 32 "--all" 1 2 8)
expect_same_files_for_any_jobs(largest 192 "--games;192" 1 4)
