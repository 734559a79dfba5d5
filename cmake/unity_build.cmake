# Unity builds: the sources of a target are compiled together, eight to a file unless the
# target says otherwise, so the headers every file includes (the program state, the records,
# CLI11, GoogleTest, Qt) are read, instantiated and described to the debugger once per batch
# instead of once per file. Batches follow the order of the sources, so a new file can join
# any batch: names local to a file (anonymous namespaces, static functions, `using
# namespace`) must not repeat those of another file of the same target, or the file is listed
# as compiled on its own. (A local routine that another file's routine of the same name
# silently replaces is left unused, which stops the build: see -Werror=unused-function below.)
# -DTOLVANE_UNITY_BUILD=OFF compiles every file on its own.
option(TOLVANE_UNITY_BUILD "Compile the sources of a target together in batches" ON)

# tolvane_unity_build(target [BATCH n] [SKIP source...]): a unity build of `target`, n files
# to a batch (8 if not given); the SKIP sources (paths from the calling folder) are compiled
# on their own.
function(tolvane_unity_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BATCH" "SKIP")
  if(NOT TOLVANE_UNITY_BUILD)
    return()
  endif()
  if(NOT arg_BATCH)
    set(arg_BATCH 8)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${arg_BATCH})
  # A file's own routine that another file's routine of the same name replaces in a batch
  # is left unused: that stops the build, in the tests too.
  target_compile_options(${target} PRIVATE -Werror=unused-function)
  if(arg_SKIP)
    set_source_files_properties(${arg_SKIP} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
