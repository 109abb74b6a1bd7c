# Parsing the standard library is most of the cost of a small source file, so it is parsed once.
set(standard_headers <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
                     <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty_main.cpp CONTENT "int main() {}\n")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE ${standard_headers})
add_compile_definitions(FMT_SHARED _REENTRANT)

# A static library of every source under the given folders, less their main.cpp.
function(add_folder_library name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
endfunction()

function(add_layer name)
  cmake_parse_arguments(layer "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  list(TRANSFORM layer_FOLDERS PREPEND src/)
  add_folder_library(${name} ${layer_FOLDERS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_PUBLIC} Threads::Threads PRIVATE ${layer_PRIVATE})
  if(name MATCHES "^(engine|platform)$")
    # Their packages bring compiler options of their own, which a shared precompiled header would not match.
    target_precompile_headers(${name} PRIVATE ${standard_headers})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()

  # Linking all of a layer without the layers above it fails as soon as it calls upward.
  add_executable(${name}_links_alone ${CMAKE_BINARY_DIR}/empty_main.cpp)
  target_link_libraries(${name}_links_alone PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
  set_target_properties(${name}_links_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)
endfunction()

# A program made of a folder's main.cpp and the given libraries.
function(add_program name folder)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
