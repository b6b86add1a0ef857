# The test that every test has a time bound: lists the tests as CTest sees
# them in BUILD_DIR (CTEST names the program; LISTING_DIR is a folder of the
# test's own) and fails, naming them, on any test without a TIMEOUT or with
# one above CEILING seconds, and on a row of TABLE that names no test of its
# program (a test renamed would otherwise fall back to its program's bound
# without a word).
#   cmake -DCTEST=... -DBUILD_DIR=... -DLISTING_DIR=... -DTABLE=... -DCEILING=...
#         -P TaveshTimeBoundsCheck.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/TaveshTimeBounds.cmake)

# Listed from a folder of its own that holds the build's tests: a listing
# run in the build folder would rewrite the log of the run this test is in.
file(MAKE_DIRECTORY ${LISTING_DIR})
file(WRITE ${LISTING_DIR}/CTestTestfile.cmake "subdirs([==[${BUILD_DIR}]==])\n")
execute_process(COMMAND ${CTEST} --show-only=json-v1
                WORKING_DIRECTORY ${LISTING_DIR}
                OUTPUT_VARIABLE json ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 failed (${status}):\n${errors}")
endif()

tavesh_time_bounds_read(${TABLE} bound)
string(JSON count LENGTH "${json}" tests)
if(count EQUAL 0)
  message(FATAL_ERROR "ctest lists no tests in ${BUILD_DIR}")
endif()
set(unbounded "")
set(too_long "")
set(held "")      # <program>|<test> for each test
set(programs "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  # Each test's own text, so the queries below read a few lines, not the list.
  string(JSON test GET "${json}" tests ${i})
  string(JSON name GET "${test}" name)
  # A test added with add_test is its own program; a discovered one's
  # program is the executable it runs, or stands for when it is not built.
  string(REGEX REPLACE "_NOT_BUILT$" "" program "${name}")
  if(NOT program IN_LIST bound_PROGRAMS)
    string(JSON program ERROR_VARIABLE none GET "${test}" command 0)
    if(NOT none STREQUAL "NOTFOUND")
      set(program "${name}")
    endif()
    get_filename_component(program "${program}" NAME)
  endif()
  list(APPEND held "${program}|${name}")
  list(APPEND programs "${program}")
  set(timeout "")
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(none STREQUAL "NOTFOUND")
    string(JSON nproperties LENGTH "${properties}")
    if(nproperties GREATER 0)
      math(EXPR plast "${nproperties} - 1")
      foreach(p RANGE ${plast})
        string(JSON pname GET "${properties}" ${p} name)
        if(pname STREQUAL "TIMEOUT")
          string(JSON timeout GET "${properties}" ${p} value)
        endif()
      endforeach()
    endif()
  endif()
  if(timeout STREQUAL "" OR timeout LESS_EQUAL 0)
    list(APPEND unbounded "${name}")
  elseif(timeout GREATER CEILING)
    list(APPEND too_long "${name} (${timeout} s)")
  endif()
endforeach()

set(stale "")
foreach(program IN LISTS bound_PROGRAMS)
  if(NOT program IN_LIST programs)
    list(APPEND stale "${program}")
  endif()
  if("${program}|${program}_NOT_BUILT" IN_LIST held)
    continue()  # its tests are not known yet
  endif()
  foreach(test IN LISTS bound_OVERRIDES_${program})
    if(NOT "${program}|${test}" IN_LIST held)
      list(APPEND stale "${program} ${test}")
    endif()
  endforeach()
endforeach()

set(report "")
if(unbounded)
  list(JOIN unbounded "\n  " lines)
  string(APPEND report "Tests without a time bound (give their program a row in ${TABLE}):\n  ${lines}\n")
endif()
if(too_long)
  list(JOIN too_long "\n  " lines)
  string(APPEND report "Time bounds above ${CEILING} s, too near the CI run's own limit:\n  ${lines}\n")
endif()
if(stale)
  list(JOIN stale "\n  " lines)
  string(APPEND report "Rows of ${TABLE} naming no test:\n  ${lines}\n")
endif()
if(report)
  message(FATAL_ERROR "${report}")
endif()
message(STATUS "${count} tests, each with a time bound of at most ${CEILING} s")
