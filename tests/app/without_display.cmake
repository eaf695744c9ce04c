# Runs PROGRAM with the arguments ARGS (a list) as a user without a display
# would: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM, a HOME that does
# not exist, in an empty folder. The program must exit with STATUS and leave
# the folder empty. With status 0 it says nothing on standard error and
# prints the line EXPECTED (the whole text) or, with EXPECTED_START, a text
# that begins with it; with status 2 it writes a line that begins with
# "PROGRAM_NAME: " and the usage on standard error.
# Usage: cmake -DPROGRAM=... -DARGS=... -DSTATUS=... [-DPROGRAM_NAME=...]
#              [-DEXPECTED=... | -DEXPECTED_START=...] -DWORK=... -P without_display.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            HOME=${WORK}/nonexistent XDG_CONFIG_HOME= ${PROGRAM} ${ARGS}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB left ${WORK}/*)
file(REMOVE_RECURSE ${WORK})
if(NOT status STREQUAL "${STATUS}")
    message(FATAL_ERROR "${PROGRAM} ${ARGS} exited with ${status}, not ${STATUS}: ${err}")
endif()
if(left)
    message(FATAL_ERROR "${PROGRAM} ${ARGS} made ${left}")
endif()
if(STATUS STREQUAL "0" AND NOT err STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} ${ARGS} wrote to standard error: ${err}")
endif()
if(DEFINED EXPECTED AND NOT out STREQUAL "${EXPECTED}\n")
    message(FATAL_ERROR "${PROGRAM} ${ARGS} printed \"${out}\", not \"${EXPECTED}\"")
endif()
if(DEFINED EXPECTED_START)
    string(FIND "${out}" "${EXPECTED_START}" at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} ${ARGS} printed \"${out}\", which does not begin with \"${EXPECTED_START}\"")
    endif()
endif()
if(STATUS STREQUAL "2")
    string(FIND "${err}" "${PROGRAM_NAME}: " at)
    string(FIND "${err}" "usage: ${PROGRAM_NAME} [-C FOLDER]" usage)
    if(NOT at EQUAL 0 OR usage EQUAL -1)
        message(FATAL_ERROR "${PROGRAM} ${ARGS} wrote \"${err}\", not a reason and the usage")
    endif()
endif()
