# The web build's program: the game compiled to WebAssembly, with its font
# and its cut of ICU's data in a file system loaded beside it, and the
# page's own script (web/) run before it. scripts/web-build.sh puts it
# together with the page into the site.
file(GLOB FIVECARD_ICU_DATA "${FIVECARD_WEB_PREFIX}/share/icu/icudt*.dat")
get_filename_component(FIVECARD_ICU_DATA_NAME "${FIVECARD_ICU_DATA}" NAME)
# ICU looks for its data in share/icu/<version>/ under the prefix it was
# built for, /usr.
set(FIVECARD_WEB_FONT /usr/share/fonts/truetype/khmeros/KhmerOS.ttf)
target_link_options(fivecard PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString
  # The page's calls into the game (page.js), which live in libraries that
  # nothing else would pull in.
  -sEXPORTED_FUNCTIONS=_main,_fivecard_back,_fivecard_command,_fivecard_rect,_fivecard_wake
  # What SDL2 calls in the page, which Emscripten adds by itself only for
  # its own SDL2 port, and what the page's own JavaScript in C++ calls; in a
  # response file, where no shell reads its dollars.
  "@${PROJECT_SOURCE_DIR}/web/sdl2-link.rsp"
  -lidbfs.js
  "--js-library=${PROJECT_SOURCE_DIR}/web/storage.js"
  "--pre-js=${PROJECT_SOURCE_DIR}/web/pre.js"
  "--preload-file=${FIVECARD_WEB_FONT}@${FIVECARD_WEB_FONT}"
  "--preload-file=${FIVECARD_ICU_DATA}@/usr/share/icu/${ICU_VERSION}/${FIVECARD_ICU_DATA_NAME}")
set_target_properties(fivecard PROPERTIES LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/pre.js;${PROJECT_SOURCE_DIR}/web/storage.js;${PROJECT_SOURCE_DIR}/web/sdl2-link.rsp")
