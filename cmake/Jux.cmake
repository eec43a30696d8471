# One static library per folder, built from every .cpp of the folder except its tests/.
# Tests live in <folder>/tests/*.cpp, form one executable <folder>_tests, and every
# test they hold carries the CTest label <folder>.

# Precompiled headers: the standard headers (and for the tests the test
# framework) are compiled once, by the two object libraries below, and every
# library and test executable reuses that result instead of parsing them again
# in each source. JUX_PCH=OFF builds without them (every source still includes
# what it uses, so both ways compile).
option(JUX_PCH "Precompile the standard and test-framework headers" ON)
if(JUX_PCH)
  add_library(jux_pch_std OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
  target_precompile_headers(jux_pch_std PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/std.h)
  if(JUX_TESTS)
    add_library(jux_pch_tests OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
    target_link_libraries(jux_pch_tests PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(jux_pch_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/tests.h)
  endif()
endif()

# Unity builds: the sources of each target (a folder's library, its tests,
# the platform's parts) are compiled JUX_UNITY_BATCH at a time as one
# translation unit, so that the headers they share are read, and their
# templates and inline functions compiled, once per batch rather than once
# per source: a sanitizer build compiles in about half the time. The
# sources of one target therefore share their file-local names (static
# functions, anonymous namespaces, using-declarations): two of them may not
# define the same one. JUX_UNITY=OFF compiles each source alone.
option(JUX_UNITY "Compile each target's sources in batches (unity build)" ON)
set(JUX_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")
if(JUX_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${JUX_UNITY_BATCH})
  # GCC warns of a class with a base in an anonymous namespace when the
  # class is defined in an included file, as every source is in a batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()

# jux_use_pch(<target> std|tests): <target>'s sources start from the given
# precompiled headers.
function(jux_use_pch target kind)
  if(JUX_PCH)
    target_precompile_headers(${target} REUSE_FROM jux_pch_${kind})
  endif()
endfunction()

# jux_pointer_checks(<target>): in the sanitizer build, <target> also
# compiles UBSan's check of every pointer access (null and alignment), which
# the top CMakeLists.txt leaves out elsewhere: for the libraries that handle
# raw memory and outside bytes (POINTER_CHECKS of jux_library, jux_tests and
# jux_platform_part) and their tests.
function(jux_pointer_checks target)
  if(JUX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=null,alignment)
  endif()
endfunction()

# jux_library(<folder> [DEPS <folders>] [POINTER_CHECKS])
function(jux_library name)
  cmake_parse_arguments(JL "POINTER_CHECKS" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  list(FILTER srcs EXCLUDE REGEX "/testing/")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  # A subfolder with a CMakeLists.txt of its own is a library of its own
  # (text/model/ is jux_text_model): its sources are not this library's.
  file(GLOB_RECURSE ownLists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(ownList IN LISTS ownLists)
    get_filename_component(ownDir ${ownList} DIRECTORY)
    set(kept "")
    foreach(src IN LISTS srcs)
      string(FIND "${src}" "${ownDir}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept ${src})
      endif()
    endforeach()
    set(srcs ${kept})
  endforeach()
  set(target jux_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    jux_use_pch(${target} std)
    if(JL_POINTER_CHECKS)
      jux_pointer_checks(${target})
    endif()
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

# jux_tests(<folder> [OWN_PCH] [POINTER_CHECKS]): OWN_PCH precompiles the test
# headers for this executable alone (for tests compiled with other flags, such
# as the position-independent code Qt asks of its users). POINTER_CHECKS: see
# jux_pointer_checks.
function(jux_tests name)
  cmake_parse_arguments(JT "OWN_PCH;POINTER_CHECKS" "" "" ${ARGN})
  if(NOT JUX_TESTS)
    return()
  endif()
  file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT tsrcs)
    return()
  endif()
  set(target ${name}_tests)
  add_executable(${target} ${tsrcs})
  if(JT_POINTER_CHECKS)
    jux_pointer_checks(${target})
  endif()
  if(NOT JT_OWN_PCH)
    jux_use_pch(${target} tests)
  elseif(JUX_PCH)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/tests.h)
  endif()
  # Not position-independent: a test executable is started once per test, and
  # a position-independent one spends much of its start-up in the dynamic
  # loader applying its own relocations.
  target_link_options(${target} PRIVATE -no-pie)
  target_link_libraries(${target} PRIVATE jux_${name} jux_testkit GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE JUX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
