/*
 * Reads one pixel back from the offscreen picture, counting rows from the top although y points
 * up.
 */
#include "support/RenderFixture.h"

#include <SDL.h>

namespace testing_support {

SDL_Color RenderTest::Pixel(float x, float y) {
  SDL_Surface* s = offscreen_.surface();
  const int px = int(x), py = int(engine().screenSize().y - y);
  // Outside the surface, the answer is transparent black.
  if (px < 0 || py < 0 || px >= s->w || py >= s->h) return {0, 0, 0, 0};
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + py * s->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[px], s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

}  // namespace testing_support
