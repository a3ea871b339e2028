# Each top folder is one library. They are object libraries, because a type that only scene files
# name would be dropped from an archive.

# Only library headers are precompiled, so that no change of ours invalidates them.
set(common_headers <algorithm> <array> <atomic> <cmath> <coroutine> <deque> <functional> <list> <map>
    <memory> <optional> <span> <stdexcept> <string> <unordered_map> <vector> <fmt/core.h>)

# add_folder(<folder> [ON <folder>...] [USES <library>...])
function(add_folder folder)
  cmake_parse_arguments(arg "" "" "ON;USES" ${ARGN})
  cmake_path(GET folder FILENAME name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT ${name}_empty.cpp CONTENT "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} OBJECT ${sources})
  target_precompile_headers(${name} PRIVATE ${common_headers})
  target_link_libraries(${name} PUBLIC ${arg_ON} ${arg_USES})
  target_sources(${name} INTERFACE $<FILTER:$<TARGET_OBJECTS:${name}>,INCLUDE,\\.o$>)
endfunction()

# add_program(<name> <source>... [ON <folder>...] [USES <library>...])
function(add_program name)
  cmake_parse_arguments(arg "" "" "ON;USES" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_ON} ${arg_USES})
endfunction()
