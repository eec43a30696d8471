# One static library per folder, built from every .cpp of the folder except its tests/.
# Tests live in <folder>/tests/*.cpp, form one executable <folder>_tests, and every
# test they hold carries the CTest label <folder>.

function(jux_library name)
  cmake_parse_arguments(JL "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  list(FILTER srcs EXCLUDE REGEX "/testing/")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(target jux_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    foreach(dep IN LISTS JL_DEPS)
      target_link_libraries(${target} PUBLIC jux_${dep})
    endforeach()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    foreach(dep IN LISTS JL_DEPS)
      target_link_libraries(${target} INTERFACE jux_${dep})
    endforeach()
  endif()
endfunction()

function(jux_tests name)
  if(NOT JUX_TESTS)
    return()
  endif()
  file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT tsrcs)
    return()
  endif()
  set(target ${name}_tests)
  add_executable(${target} ${tsrcs})
  target_link_libraries(${target} PRIVATE jux_${name} jux_testmain GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE JUX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
