# The engine's folders are layers: each uses only itself and the folders below it, in the
# order the README's "Layers" section states. This script fails on any include of a folder
# that is not below the including file's own. Run as a build step of tolvane_core:
#   cmake -DCORE=<src/core> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT CORE)
  set(CORE ${CMAKE_CURRENT_LIST_DIR})
endif()

# Each folder and the folders it may use, lowest layer first.
set(layer_data "")
set(layer_career data)
set(layer_coach data)
set(layer_network data)
set(layer_reports data)
set(layer_narration data)
set(layer_resolution data coach narration)
set(layer_results data reports resolution)
set(layer_game data coach narration network reports resolution results)
set(layer_display data coach game narration network reports resolution results)
set(layer_season data career coach game narration network reports resolution results)
set(layer_gamescreen data career coach game narration network reports resolution results season)
set(layer_league data career coach game narration network reports resolution results season)

file(GLOB_RECURSE sources RELATIVE ${CORE} ${CORE}/*.cpp ${CORE}/*.hpp ${CORE}/*.in)
set(upward "")
foreach(source ${sources})
  if(NOT source MATCHES "/")
    continue()  # files of the core's own folder, not of a layer
  endif()
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(NOT DEFINED layer_${folder})
    string(APPEND upward "  ${source}: the folder ${folder} has no place in the layers\n")
    continue()
  endif()
  file(STRINGS ${CORE}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"core/[^/\"]+/")
  foreach(line ${includes})
    string(REGEX MATCH "\"core/([^/\"]+)/" _ "${line}")
    set(used ${CMAKE_MATCH_1})
    if(NOT used STREQUAL folder AND NOT used IN_LIST layer_${folder})
      string(STRIP "${line}" line)
      string(APPEND upward "  ${source}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(upward)
  message(FATAL_ERROR "Includes against the engine's layers (a folder uses only the folders below it):\n${upward}")
endif()
