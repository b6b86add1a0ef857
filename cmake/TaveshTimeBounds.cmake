# Every test's time bound, from the table tests/time-bounds.txt: CTest stops
# a test that outlives its bound and names it as failed, so a hang costs that
# test's bound instead of the whole CI run.
#
# This file is read both when CMake configures the build and when CTest reads
# the test list; at CTest time only tavesh_time_bounds_read and
# tavesh_time_bounds_apply are used.

# CTest reads its lists with the oldest policies; these functions are
# written for the project's.
cmake_policy(VERSION 3.22)

# Reads the table into <prefix>_PROGRAMS (every program with a bound of its
# own), <prefix>_BOUND_<program> (its bound), <prefix>_OVERRIDES_<program>
# (the tests of it with a bound of their own) and
# <prefix>_OVERRIDE_BOUNDS_<program> (their bounds, in the same order).
# A line it cannot read stops the reading with the line's number.
function(tavesh_time_bounds_read table prefix)
  file(STRINGS "${table}" lines)
  set(programs "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    # A test's name may hold spaces (a parameter's note): it is all that
    # stands between the program and the seconds.
    if(line MATCHES "^([^ \t]+)[ \t]+([0-9]+)$")
      set(count 2)
      set(program "${CMAKE_MATCH_1}")
      set(seconds "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^([^ \t]+)[ \t]+(.*[^ \t])[ \t]+([0-9]+)$")
      set(count 3)
      set(program "${CMAKE_MATCH_1}")
      set(test "${CMAKE_MATCH_2}")
      set(seconds "${CMAKE_MATCH_3}")
    else()
      set(seconds 0)
    endif()
    if(NOT seconds MATCHES "^[1-9][0-9]*$")
      message(FATAL_ERROR "${table}:${number}: expected `<program> <seconds>` or "
                          "`<program> <test> <seconds>`, got `${line}`")
    endif()
    if(count EQUAL 2)
      if(DEFINED ${prefix}_BOUND_${program})
        message(FATAL_ERROR "${table}:${number}: ${program} has a bound already")
      endif()
      list(APPEND programs ${program})
      set(${prefix}_BOUND_${program} ${seconds} PARENT_SCOPE)
      set(${prefix}_BOUND_${program} ${seconds})
    else()
      if(NOT program IN_LIST programs)
        message(FATAL_ERROR "${table}:${number}: ${program}'s own bound comes "
                            "before the bounds of its tests")
      endif()
      list(APPEND ${prefix}_OVERRIDES_${program} "${test}")
      list(APPEND ${prefix}_OVERRIDE_BOUNDS_${program} ${seconds})
      set(${prefix}_OVERRIDES_${program} "${${prefix}_OVERRIDES_${program}}" PARENT_SCOPE)
      set(${prefix}_OVERRIDE_BOUNDS_${program} "${${prefix}_OVERRIDE_BOUNDS_${program}}" PARENT_SCOPE)
    endif()
  endforeach()
  set(${prefix}_PROGRAMS "${programs}" PARENT_SCOPE)
endfunction()

# CTest time, after the GoogleTest programs' discovery has listed their
# tests in <program>_TESTS: each listed test gets its program's bound or its
# own. A program that is not built yet has one test standing for it, which
# gets the program's bound.
function(tavesh_time_bounds_apply table)
  tavesh_time_bounds_read("${table}" bound)
  foreach(program IN LISTS bound_PROGRAMS)
    if(DEFINED ${program}_TESTS)
      set(tests "${${program}_TESTS}")
    elseif(program MATCHES "^test_")
      set(tests ${program}_NOT_BUILT)
    else()
      # A test added with add_test: its bound is set where it is added.
      continue()
    endif()
    if(tests)
      set_tests_properties(${tests} PROPERTIES TIMEOUT ${bound_BOUND_${program}})
    endif()
    foreach(test seconds IN ZIP_LISTS bound_OVERRIDES_${program} bound_OVERRIDE_BOUNDS_${program})
      if(test IN_LIST tests)
        set_tests_properties("${test}" PROPERTIES TIMEOUT ${seconds})
      endif()
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE OR NOT CMAKE_SOURCE_DIR)
  # Read by CTest (which sets no CMAKE_SOURCE_DIR) or a script: the
  # functions above are all it needs.
  return()
endif()

set(TAVESH_TIME_BOUNDS_TABLE ${CMAKE_SOURCE_DIR}/tests/time-bounds.txt)
# No bound comes near the CI run's own limit (90 minutes for every test on
# two cores): a hang must fail as its test, with time left for the rest.
set(TAVESH_TIME_BOUND_CEILING 1800)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${TAVESH_TIME_BOUNDS_TABLE})
tavesh_time_bounds_read(${TAVESH_TIME_BOUNDS_TABLE} TAVESH_TIME_BOUNDS)

# Configure time, for a GoogleTest program discovered at test time: checks
# that it has a row, and has the table applied once the directory's
# discovered tests are known (after every discovery of the directory, which
# is why it is deferred to the end of the directory).
function(tavesh_time_bound_program program)
  if(NOT DEFINED TAVESH_TIME_BOUNDS_BOUND_${program})
    message(FATAL_ERROR "${program} has no time bound: add a line `${program} <seconds>` "
                        "to ${TAVESH_TIME_BOUNDS_TABLE}")
  endif()
  get_property(applied DIRECTORY PROPERTY TAVESH_TIME_BOUNDS_APPLIED)
  if(applied)
    return()
  endif()
  set_property(DIRECTORY PROPERTY TAVESH_TIME_BOUNDS_APPLIED TRUE)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/time-bounds.cmake)
  file(CONFIGURE OUTPUT ${script} CONTENT
"include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])
tavesh_time_bounds_apply([==[${TAVESH_TIME_BOUNDS_TABLE}]==])
")
  # The deferred call reads its arguments when it runs, in this directory.
  cmake_language(DEFER CALL set_property DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                 "${CMAKE_CURRENT_BINARY_DIR}/time-bounds.cmake")
endfunction()

# Configure time, for tests added with add_test: each gets the bound of its
# row, named after the test.
function(tavesh_time_bound)
  foreach(test IN LISTS ARGN)
    if(NOT DEFINED TAVESH_TIME_BOUNDS_BOUND_${test})
      message(FATAL_ERROR "${test} has no time bound: add a line `${test} <seconds>` "
                          "to ${TAVESH_TIME_BOUNDS_TABLE}")
    endif()
    set_tests_properties(${test} PROPERTIES TIMEOUT ${TAVESH_TIME_BOUNDS_BOUND_${test}})
  endforeach()
endfunction()
