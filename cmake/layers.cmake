# Layers depend one way only, and the build holds them to it.

set(LANTERNOOK_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <string_view> <typeindex> <unordered_map> <variant> <vector>)

# Makes the sources under `folder` the target `name`, included as "name/...". Only that one folder is put on the
# include path of its users, so including a layer that is not linked fails to compile.
function(lanternook_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_objects STATIC ${sources})

  set(view ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)
  target_include_directories(${name}_objects PUBLIC ${view})
  target_precompile_headers(${name}_objects PRIVATE ${LANTERNOOK_STANDARD_HEADERS} <fmt/format.h>)

  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "PUBLIC;PRIVATE")
  target_link_libraries(${name}_objects PUBLIC fmt::fmt ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})

  # Components announce themselves to the template loader, so the linker must keep even those that no code names.
  set_target_properties(${name}_objects PROPERTIES OUTPUT_NAME ${name})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_objects>)
endfunction()

# Makes every source under `folder` one GoogleTest program, linked with the remaining arguments.
function(lanternook_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_precompile_headers(${name} PRIVATE ${LANTERNOOK_STANDARD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  add_dependencies(${name} content)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
