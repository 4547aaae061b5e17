# The layers, bottom up. Nothing above platform/ sees a backend; the SDL
# backend is its own library so that tests and tools link without a window.
function(fivecard_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(srcs "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fivecard_warnings ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

fivecard_layer(fivecard_platform
  DIRS platform/engine platform/ui platform/tween platform/shake platform/audio
       platform/dialog platform/ads platform/headless
  DEPS PkgConfig::SQLITE3 nlohmann_json::nlohmann_json)
target_include_directories(fivecard_platform SYSTEM PRIVATE ${TWEENY_INCLUDE_DIR})
fivecard_layer(fivecard_util DIRS util DEPS fivecard_platform)
fivecard_layer(fivecard_ads DIRS ads DEPS fivecard_util)
fivecard_layer(fivecard_audio DIRS audio DEPS fivecard_util)
fivecard_layer(fivecard_app DIRS app DEPS fivecard_ads fivecard_audio)
fivecard_layer(fivecard_game DIRS game DEPS fivecard_app)
fivecard_layer(fivecard_screens DIRS screens DEPS fivecard_game fivecard_app)

# The window backend: the only library that sees SDL, fonts and the mixer.
fivecard_layer(fivecard_sdl DIRS platform/sdl DEPS fivecard_platform PkgConfig::SDL2 PkgConfig::ICU PkgConfig::PNG)
target_include_directories(fivecard_sdl PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})

# The automation runner and the app's two ways to run live beside main.cpp.
fivecard_layer(fivecard_runner DIRS runner DEPS fivecard_screens fivecard_sdl)

add_executable(fivecard ${PROJECT_SOURCE_DIR}/src/main.cpp)
target_link_libraries(fivecard PRIVATE fivecard_runner)
