#include "platform/sdl/web/PageCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>

namespace sdl {
namespace {

// The canvas's 2D context is kept on the page between frames, with an
// image laid over the window picture's own memory: putImageData with a
// dirty rectangle reads the changed part straight from there, with no copy
// of it in the page's script. The image is made again when the picture
// moves (a new size, or the memory grew and its buffer was replaced).
EM_JS(void, PutParts, (const void* pixels, int pitch, int w, int h, const int* parts, int count), {
  var page = Module.fivecardCanvas || (Module.fivecardCanvas = {});
  var canvas = Module['canvas'];
  if (page.canvas !== canvas) {
    // Opaque, as the picture is: the browser then composites the canvas
    // without blending it over the page.
    canvas.getContext('2d', {alpha: false});
    page.ctx = Module['createContext'](canvas, false, true);
    page.canvas = canvas;
    page.image = null;
  }
  var whole = !page.image || page.image.width * 4 !== pitch || page.image.height !== h ||
              canvas.width !== w || canvas.height !== h;
  if (!page.image || page.pixels !== pixels || page.image.data.buffer !== HEAPU8.buffer ||
      page.image.width * 4 !== pitch || page.image.height !== h) {
    page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, pitch * h), pitch >> 2, h);
    page.pixels = pixels;
  }
  if (whole) {
    page.ctx.putImageData(page.image, 0, 0, 0, 0, w, h);
    return;
  }
  for (var k = 0; k < count; k++) {
    var at = (parts >> 2) + k * 4;
    var x = Math.max(0, HEAP32[at]), y = Math.max(0, HEAP32[at + 1]);
    var right = Math.min(w, HEAP32[at] + HEAP32[at + 2]), bottom = Math.min(h, HEAP32[at + 1] + HEAP32[at + 3]);
    if (right > x && bottom > y) page.ctx.putImageData(page.image, 0, 0, x, y, right - x, bottom - y);
  }
});

// Red and blue change places and the alpha byte is set: the picture leaves
// it unset, a canvas takes it as coverage.
void CopyOpaque(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& part) {
  for (int y = part.y; y < part.y + part.h; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from.pixels) +
                                                            y * from.pitch) + part.x;
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to.pixels) + y * to.pitch) + part.x;
    for (int x = 0; x < part.w; ++x) {
      const std::uint32_t p = in[x];
      out[x] = 0xff000000u | (p & 0x0000ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    }
  }
}

}  // namespace

void PutOnCanvas(const SDL_Surface& picture, SDL_Surface& window, const std::vector<SDL_Rect>& parts) {
  static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));
  const SDL_Rect bounds{0, 0, std::min(picture.w, window.w), std::min(picture.h, window.h)};
  std::vector<SDL_Rect> shown;
  shown.reserve(parts.size());
  for (const SDL_Rect& part : parts) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&part, &bounds, &inside)) continue;
    CopyOpaque(picture, window, inside);
    shown.push_back(inside);
  }
  PutParts(window.pixels, window.pitch, window.w, window.h, reinterpret_cast<const int*>(shown.data()),
           int(shown.size()));
}

}  // namespace sdl
