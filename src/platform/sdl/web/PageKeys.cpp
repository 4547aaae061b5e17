#include "platform/sdl/web/PageKeys.h"

#include <SDL.h>
#include <emscripten.h>

namespace sdl {

void PushBackKey(bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
}

}  // namespace sdl

// The browser went back (page.js): a press and a release, as a phone's back
// button gives them.
extern "C" EMSCRIPTEN_KEEPALIVE void fivecard_back() {
  sdl::PushBackKey(true);
  sdl::PushBackKey(false);
}
