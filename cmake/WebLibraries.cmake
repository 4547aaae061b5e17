# The libraries of the web build, from the prefix that scripts/web-libs.sh
# builds (FIVECARD_WEB_PREFIX): pkg-config files for the compiled ones, the
# header-only ones copied in beside them.
set(FIVECARD_WEB_PREFIX "" CACHE PATH "the prefix of the web build's libraries")
if(NOT EXISTS "${FIVECARD_WEB_PREFIX}/done")
  message(FATAL_ERROR "FIVECARD_WEB_PREFIX must name a prefix built by scripts/web-libs.sh")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${FIVECARD_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${FIVECARD_WEB_PREFIX}")
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
foreach(header_only nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${header_only} INTERFACE IMPORTED)
  set_target_properties(${header_only} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${FIVECARD_WEB_PREFIX}/include")
endforeach()
