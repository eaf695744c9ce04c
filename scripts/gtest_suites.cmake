# Writes the CTest tests of a GoogleTest program, one per suite, each running
# that suite in a process of its own. Run after the program is linked as:
#   cmake -P gtest_suites.cmake SETTINGS...
# Each SETTINGS file sets PROGRAM (the same in all), OUT (the CTest file to
# write), PREFIX (put before each suite's name), EXCLUDE (suites left out),
# TIMEOUT and ENVIRONMENT. The program is asked for its suites once.
cmake_minimum_required(VERSION 3.25)
math(EXPR last "${CMAKE_ARGC} - 1")
if(last LESS 3)
    message(FATAL_ERROR "usage: cmake -P gtest_suites.cmake SETTINGS...")
endif()
include("${CMAKE_ARGV3}")

execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}")
endif()

# A suite's line starts at the margin and ends its name with a point; a
# parameterised or typed suite adds a comment after it.
string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_/]*\\." lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n?(.*)\\.$" "\\1" suite "${line}")
    list(APPEND suites "${suite}")
endforeach()

foreach(index RANGE 3 ${last})
    include("${CMAKE_ARGV${index}}")
    set(tests "")
    foreach(suite IN LISTS suites)
        if(suite IN_LIST EXCLUDE)
            continue()
        endif()
        set(name "${PREFIX}${suite}")
        string(APPEND tests
            "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT} ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    endforeach()
    if(tests STREQUAL "")
        message(FATAL_ERROR "${PROGRAM} lists no suite")
    endif()
    file(WRITE "${OUT}" "${tests}")
endforeach()
