#include "platform/sdl/web/PageGraphics.h"

#include <emscripten.h>

#include <cstdlib>

namespace sdl {
namespace {

// Asked of a canvas of its own, which is dropped: the game's canvas takes
// one kind of context only, and SDL chooses it later.
EM_JS(char*, QueryGlRenderer, (), {
  var gl = document.createElement('canvas').getContext('webgl');
  if (!gl) return 0;
  var info = gl.getExtension('WEBGL_debug_renderer_info');
  var name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : '';
  var lose = gl.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
  return stringToNewUTF8(String(name || ''));
});

}  // namespace

std::string BrowserGlRenderer() {
  char* name = QueryGlRenderer();
  if (!name) return "";
  std::string text(name);
  std::free(name);
  return text;
}

}  // namespace sdl
