set(IRON_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h>)
# Half the time of compiling a game source would go into the templates that these instantiate.
set(IRON_GAME_HEADERS <platform/ui.h> <game/core/change_world.h> <game/core/consts.h> <game/hero/base_hero_entity.h>)

# iron_library(NAME FOLDER LIBRARY...): every source below FOLDER except its main.cpp.
function(iron_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  add_library(${name} STATIC ${sources})
  get_filename_component(include_root ${PROJECT_SOURCE_DIR}/${folder} DIRECTORY)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} PRIVATE ${IRON_COMMON_HEADERS})
endfunction()

# iron_program(NAME FOLDER LIBRARY...): the main.cpp of FOLDER.
function(iron_program name folder)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# iron_embed_tables(TARGET FOLDER): compiles the XML and JSON files of FOLDER in, for wire::table().
function(iron_embed_tables target folder)
  file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.xml ${PROJECT_SOURCE_DIR}/${folder}/*.json)
  set(output ${PROJECT_BINARY_DIR}/generated/tables.inc)
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed_tables.cmake)
  add_custom_command(OUTPUT ${output} DEPENDS ${tables} ${script} VERBATIM
    COMMAND ${CMAKE_COMMAND} "-DTABLES=${tables}" -DOUTPUT=${output} -P ${script})
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
