# Runs the window test suite SUITE of PROGRAM with the permissions of an unprivileged user: as it is when
# the tests are not run by root, and as "nobody" (through setpriv) when they are, since root
# may write anywhere. Its screenshots end up in SCREENSHOTS (under read_only/).
#
# The user nobody may not be able to enter the build folder at all (a clone under a folder
# only its owner may enter), so as root the program runs from a scratch folder of its own in
# the system's temporary folder, which every user may enter: a copy of the program, its work
# folder and its screenshots, all nobody's. The screenshots are copied back into SCREENSHOTS
# and the scratch folder is removed. Prints "SKIP: ..." when the program cannot be run as
# another user.
set(run ${PROGRAM})
set(shots ${SCREENSHOTS})
set(scratch "")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  find_program(SETPRIV setpriv)
  if(NOT SETPRIV)
    message("SKIP: running as root without setpriv, the program cannot be run as an unprivileged user")
    return()
  endif()
  set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
  execute_process(COMMAND mktemp -d /tmp/tolvane-unprivileged.XXXXXX
    OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR scratch STREQUAL "")
    message(FATAL_ERROR "no scratch folder could be made in /tmp (${rc})")
  endif()
  get_filename_component(program_name ${PROGRAM} NAME)
  file(COPY ${PROGRAM} DESTINATION ${scratch}/bin)
  # The files the program finds beside its own folder, as it finds them in the build folder.
  get_filename_component(program_folder ${PROGRAM} DIRECTORY)
  if(IS_DIRECTORY ${program_folder}/../share/tolvane)
    file(COPY ${program_folder}/../share/tolvane DESTINATION ${scratch}/share)
  endif()
  set(WORK ${scratch}/work)
  set(shots ${scratch}/screenshots)
  file(MAKE_DIRECTORY ${WORK} ${shots})
  execute_process(COMMAND chmod 755 ${scratch})
  execute_process(COMMAND chown -R 65534:65534 ${scratch})
  execute_process(COMMAND ${as_user} test -x ${scratch}/bin/${program_name} -a -w ${WORK} -a -w ${shots}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE ${scratch})
    message("SKIP: the user nobody cannot run a program in ${scratch}; /tmp is closed to him")
    return()
  endif()
  set(run ${as_user} ${scratch}/bin/${program_name})
else()
  file(MAKE_DIRECTORY ${WORK})
endif()
# The user's own folders, for Qt and the program, in the work folder.
set(ENV{HOME} ${WORK})
set(ENV{TMPDIR} ${WORK})
set(ENV{TOLVANE_SCREENSHOT_DIR} ${shots})
unset(ENV{XDG_RUNTIME_DIR})
execute_process(COMMAND ${run} ${SUITE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(scratch)
  file(GLOB_RECURSE pictures RELATIVE ${shots} ${shots}/*.png)
  foreach(picture IN LISTS pictures)
    get_filename_component(folder ${picture} DIRECTORY)
    file(COPY ${shots}/${picture} DESTINATION ${SCREENSHOTS}/${folder})
  endforeach()
  file(REMOVE_RECURSE ${scratch})
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${rc})")
endif()
