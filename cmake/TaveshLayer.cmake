# One library per layer: every .cpp under the layer's folder is compiled into it,
# so adding a class never means editing a build file.
function(tavesh_layer name dir)
  cmake_parse_arguments(L "" "" "DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  if(NOT srcs AND NOT L_EXTRA_SOURCES)
    # A layer not written yet still takes part in the dependency graph.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs} ${L_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS})
endfunction()

# One test program per layer, from every .cpp in tests/<layer>/.
function(tavesh_test_suite layer)
  cmake_parse_arguments(T "BANK" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${layer} ${srcs})
  if(TARGET tavesh_media_for_tests)
    add_dependencies(test_${layer} tavesh_media_for_tests)
  endif()
  target_include_directories(test_${layer} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(test_${layer} PRIVATE ${T_DEPS} tavesh_testsupport GTest::gtest GTest::gmock)
  if(T_BANK)
    # Tests that talk to the demo bank run it in-process or as its program.
    target_link_libraries(test_${layer} PRIVATE tavesh_demobank)
    target_compile_definitions(test_${layer} PRIVATE DEMO_BANK_PROGRAM="$<TARGET_FILE:demo-bank>")
    add_dependencies(test_${layer} demo-bank)
  endif()
  gtest_discover_tests(test_${layer}
    DISCOVERY_MODE PRE_TEST
    # Listing a sanitized test program can take a while on a busy machine.
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  tavesh_time_bound_program(test_${layer})
endfunction()
