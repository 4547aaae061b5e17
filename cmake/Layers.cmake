# The layers, bottom up (docs/layers.md). Each is a static library of the
# sources under its folders and links only the layers below it and the
# outside libraries it uses itself; PRIVATE ones are used by its sources only,
# not by its headers.
function(fivecard_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(srcs "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  # A layer's web/ folder holds its part in the browser only, its desktop/
  # folder its part in the desktop's window only.
  if(EMSCRIPTEN)
    list(FILTER srcs EXCLUDE REGEX "/desktop/")
  else()
    list(FILTER srcs EXCLUDE REGEX "/web/")
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE fivecard_warnings ${L_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# The rules: cards, scoring, the searches and the seeded random source, on
# the standard library alone. Every other layer may stand on them.
fivecard_layer(fivecard_rules DIRS rules)
# Pure arithmetic that the hint's one-time table and the rules' tests run
# millions of times: optimised in debug builds too, so that they play and
# test at a usable speed.
target_compile_options(fivecard_rules PRIVATE $<$<CONFIG:Debug>:-O2>)

# The engine, backend-neutral, with the headless backend for tests and tools.
fivecard_layer(fivecard_platform
  DIRS platform/engine platform/ui platform/render platform/tween platform/shake platform/playback
       platform/dialog platform/adnetworks platform/headless
  DEPS fivecard_rules)
target_include_directories(fivecard_platform SYSTEM PRIVATE ${TWEENY_INCLUDE_DIR})
# The saved values and the games kept, in SQLite; the game stands on them,
# and the program opens them and hands them to the engine.
fivecard_layer(fivecard_store DIRS store DEPS fivecard_platform PRIVATE_DEPS PkgConfig::SQLITE3)
fivecard_layer(fivecard_util DIRS util DEPS fivecard_platform)
fivecard_layer(fivecard_ads DIRS ads DEPS fivecard_util)
fivecard_layer(fivecard_audio DIRS audio DEPS fivecard_util)
# The synthesiser makes some fifty seconds of sound sample by sample when the
# first sound is asked for: optimised in debug builds too, so that the first
# screen of every test run and every debug run is not held up by it.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/audio/Synth.cpp PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Debug>:-O2>)
fivecard_layer(fivecard_app DIRS app DEPS fivecard_ads fivecard_audio fivecard_store)
fivecard_layer(fivecard_game DIRS game DEPS fivecard_app)
fivecard_layer(fivecard_screens DIRS screens DEPS fivecard_game)

# The game's pictures, painted into the platform's canvas; no backend sees them.
fivecard_layer(fivecard_art DIRS art DEPS fivecard_platform)

# The window backend: the only library that sees SDL, fonts and the mixer.
# Nothing of the game links it; the program hands the game to it.
fivecard_layer(fivecard_sdl DIRS platform/sdl DEPS fivecard_platform PkgConfig::SDL2
  PRIVATE_DEPS PkgConfig::ICU PkgConfig::PNG)
target_include_directories(fivecard_sdl PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})

# The program: options, the automation runner and its dumps; it hands the
# window backend the game's pictures.
fivecard_layer(fivecard_runner DIRS runner DEPS fivecard_screens fivecard_art fivecard_sdl nlohmann_json::nlohmann_json
  PRIVATE_DEPS CLI11::CLI11)

add_executable(fivecard ${PROJECT_SOURCE_DIR}/src/main.cpp)
target_link_libraries(fivecard PRIVATE fivecard_runner fivecard_warnings)
