# make install as a user does it: the build installed under a fresh prefix, then the
# installed programs run from another folder, on their own files; the desktop entry and the
# metainfo validate. The prefix is then moved: the programs follow it, and a shipped file
# taken away is missed in the moved prefix, never found in the build folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
set(PREFIX ${WORK}/prefix)

# run(args...): a command run in ${WORK}/elsewhere without a display; rc, out, err.
function(run)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    ${ARGN} WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install (${rc}): ${out} ${err}")
endif()
foreach(file bin/tolvane bin/tolvane-cli bin/libtolvane_sound.so bin/libtolvane_print.so bin/libtolvane_keyring.so
        bin/libtolvane_network.so share/tolvane/FBPARKS "share/tolvane/QVF tackle 1.wav"
        share/tolvane/TeamLogos/QVFGrassfield.JPG share/applications/tolvane.desktop
        share/metainfo/org.tolvane.TolvaneFootball.metainfo.xml share/icons/hicolor/256x256/apps/tolvane.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "make install left out ${file}")
  endif()
endforeach()
# The icon is a PNG of 256 by 256 pixels (its header's width and height).
file(READ ${PREFIX}/share/icons/hicolor/256x256/apps/tolvane.png size HEX OFFSET 16 LIMIT 8)
if(NOT size STREQUAL "0000010000000100")
  message(FATAL_ERROR "the icon is not 256 px: ${size}")
endif()

run(desktop-file-validate ${PREFIX}/share/applications/tolvane.desktop)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate (${rc}): ${out} ${err}")
endif()
file(READ ${PREFIX}/share/applications/tolvane.desktop entry)
if(NOT entry MATCHES "\nCategories=Game;SportsGame;\n" OR NOT entry MATCHES "\nExec=tolvane\n"
   OR NOT entry MATCHES "\nIcon=tolvane\n")
  message(FATAL_ERROR "the desktop entry: ${entry}")
endif()
run(appstreamcli validate --no-net ${PREFIX}/share/metainfo/org.tolvane.TolvaneFootball.metainfo.xml)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate (${rc}): ${out} ${err}")
endif()

# One version, the same for both programs, answered without a window or a display.
run(${PREFIX}/bin/tolvane-cli --version)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^tolvane-cli ([0-9]+\\.[0-9]+[0-9.]*)\n$")
  message(FATAL_ERROR "tolvane-cli --version (${rc}): ${out} ${err}")
endif()
set(version ${CMAKE_MATCH_1})
run(${PREFIX}/bin/tolvane --version)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "tolvane ${version}\n")
  message(FATAL_ERROR "tolvane --version (${rc}): ${out} ${err}")
endif()
run(${PREFIX}/bin/tolvane --help)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: tolvane " OR NOT out MATCHES "--version")
  message(FATAL_ERROR "tolvane --help (${rc}): ${out} ${err}")
endif()
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PREFIX}/bin/tolvane --frobnicate)
if(NOT rc EQUAL 2 OR NOT err MATCHES "Unknown option \"--frobnicate\"; tolvane --help lists the options.")
  message(FATAL_ERROR "tolvane --frobnicate (${rc}): ${out} ${err}")
endif()

# The installed companion makes a league from another folder; the program folder gets the
# prefix's stadium table.
run(${PREFIX}/bin/tolvane-cli --program ${WORK}/program sample-league --teams 2)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/program/Sample League/TEAMS")
  message(FATAL_ERROR "the installed tolvane-cli sample-league (${rc}): ${out} ${err}")
endif()
file(SHA256 ${PREFIX}/share/tolvane/FBPARKS shipped)
file(SHA256 ${WORK}/program/FBPARKS seeded)
if(NOT shipped STREQUAL seeded)
  message(FATAL_ERROR "the program folder's stadium table is not the shipped one")
endif()

# A moved prefix: the programs find their files beside them.
file(RENAME ${PREFIX} ${WORK}/moved)
run(${WORK}/moved/bin/tolvane-cli --program ${WORK}/second sample-league --teams 2)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/second/FBPARKS)
  message(FATAL_ERROR "tolvane-cli in a moved prefix (${rc}): ${out} ${err}")
endif()
file(REMOVE ${WORK}/moved/share/tolvane/FBPARKS)
run(${WORK}/moved/bin/tolvane-cli --program ${WORK}/third sample-league --teams 2)
if(rc EQUAL 0 OR NOT err MATCHES "The shipped stadium table ${WORK}/moved/share/tolvane/FBPARKS is missing"
   OR EXISTS ${WORK}/third/FBPARKS)
  message(FATAL_ERROR "a missing shipped file (${rc}): ${out} ${err}")
endif()
