# Runs PROGRAM with the arguments ARGS (a list) as a user without a display
# would, in an empty folder. The program must exit with STATUS, leave the
# folder empty and, for status 2, write a line that begins with
# "PROGRAM_NAME: " and the usage on standard error.
# Usage: cmake -DPROGRAM=... -DPROGRAM_NAME=... -DARGS=... -DSTATUS=... -DWORK=... -P wrong_argument.cmake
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
if(STATUS STREQUAL "2")
    string(FIND "${err}" "${PROGRAM_NAME}: " at)
    string(FIND "${err}" "usage: ${PROGRAM_NAME} [-C FOLDER]" usage)
    if(NOT at EQUAL 0 OR usage EQUAL -1)
        message(FATAL_ERROR "${PROGRAM} ${ARGS} wrote \"${err}\", not a reason and the usage")
    endif()
endif()
