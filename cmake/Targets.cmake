# Every source under the given folders, except the programs' entry points.
function(zavrelik_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/generated/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library made of the given folders. A shared one is installed with the game.
function(zavrelik_library name kind)
  zavrelik_sources(sources ${ARGN})
  add_library(${name} ${kind} ${sources})
  if(kind STREQUAL "SHARED")
    set_target_properties(${name} PROPERTIES OUTPUT_NAME zavrelik_${name})
    install(TARGETS ${name} LIBRARY DESTINATION lib/zavrelik)
  endif()
endfunction()

# A program made of this folder's main.cpp and the given libraries. It comes with the game's content.
function(zavrelik_program name)
  file(GLOB main CONFIGURE_DEPENDS main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} content)
  endif()
endfunction()

set(ZAVRELIK_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <mutex>
    <optional> <set> <sstream> <string> <unordered_map> <variant> <vector>)
file(GLOB engine_umbrella CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/engine/Engine.h)
if(engine_umbrella)
  set(ZAVRELIK_ENGINE_HEADER <engine/Engine.h>)
endif()
