# Shared target setup. Game code, its tests and fuzz targets get warnings and (in the
# sanitizer preset) the sanitizers; build-time tools and benchmarks get warnings only.

set(WX_ROOT ${CMAKE_SOURCE_DIR})

function(wx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers -ffp-contract=off)
  if(WX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(wx_sanitize target)
  if(WX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# wx_library(NAME DIR <folder> [DEPS ...]): a static library from every .cpp under the folder.
# DIRS <folder> ... makes one library of several folders (layers that call each other).
function(wx_library name)
  cmake_parse_arguments(ARG "" "DIR" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIR} ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A folder whose sources are still to come: headers only for now.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${WX_ROOT} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${WX_ROOT} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  wx_warnings(${name})
  wx_sanitize(${name})
endfunction()

# wx_tests(NAME DIR <folder> DEPS ...): one GoogleTest executable for a library's tests
# (DIRS <folder> ... for a library made of several folders).
function(wx_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIR} ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/test_*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${WX_ROOT})
  # test_main brings the main that resets the static managers after each test.
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_main GTest::gmock)
  wx_warnings(${name})
  wx_sanitize(${name})
  include(GoogleTest)
  # One variable per property: the discovered tests' property list would split "A;B" into two
  # arguments and keep only the first.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
                                  ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()

# wx_tool(NAME SOURCES ... [DEPS ...]): a maintainer or build-time tool, never sanitized.
function(wx_tool name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${WX_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  wx_warnings(${name})
endfunction()
