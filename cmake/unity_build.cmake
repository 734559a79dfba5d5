# Unity builds: the sources of a target are compiled together, eight to a file, so the
# headers every file includes (the program state, the records, CLI11, GoogleTest, Qt) are
# read, instantiated and described to the debugger once per batch instead of once per file.
# Batches follow the order of the sources, so a new file can join any batch: names local to
# a file (anonymous namespaces, static functions, `using namespace`) must not repeat those of
# another file of the same target, or the file is listed as compiled on its own. (A local
# routine that another file's routine of the same name silently replaces is left unused,
# which the build with TOLVANE_WARNINGS_AS_ERRORS refuses.)
# -DTOLVANE_UNITY_BUILD=OFF compiles every file on its own.
option(TOLVANE_UNITY_BUILD "Compile the sources of a target together in batches" ON)

# tolvane_unity_build(target [SKIP source...]): a unity build of `target`; the SKIP sources
# (paths from the calling folder) are compiled on their own.
function(tolvane_unity_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SKIP")
  if(NOT TOLVANE_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(arg_SKIP)
    set_source_files_properties(${arg_SKIP} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
