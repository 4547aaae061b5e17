#include "platform/sdl/WindowAudio.h"

#if defined(__EMSCRIPTEN__)
#include "platform/sdl/web/PageAudio.h"
#else
#include "platform/sdl/desktop/SdlAudio.h"
#endif

namespace sdl {

std::unique_ptr<WindowAudio> WindowAudio::Make() {
#if defined(__EMSCRIPTEN__)
  // Mixing in the page's own code would run on its one thread for every
  // block of sound; the browser mixes on a thread of its own.
  return std::make_unique<PageAudio>();
#else
  return std::make_unique<SdlAudio>();
#endif
}

}  // namespace sdl
