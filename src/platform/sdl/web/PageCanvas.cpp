#include "platform/sdl/web/PageCanvas.h"

#include <emscripten.h>

namespace sdl {
namespace {

// The canvas's 2D context and one image of the picture's size are kept on
// the page between frames; the image holds what was last put, so a part
// put with putImageData's dirty rectangle leaves the rest as it is. The
// alpha byte is set opaque as it is copied (the picture leaves it unset).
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
  var whole = !page.image || page.image.width !== w || page.image.height !== h ||
              canvas.width !== w || canvas.height !== h;
  if (!page.image || page.image.width !== w || page.image.height !== h) {
    page.image = page.ctx.createImageData(w, h);
    page.data32 = new Int32Array(page.image.data.buffer);
  }
  var data32 = page.data32;
  function put(x, y, pw, ph) {
    for (var row = y; row < y + ph; row++) {
      var from = ((pixels + row * pitch) >> 2) + x;
      var to = row * w + x;
      data32.set(HEAP32.subarray(from, from + pw), to);
      for (var i = to, end = to + pw; i < end; i++) data32[i] |= 0xff000000;
    }
    page.ctx.putImageData(page.image, 0, 0, x, y, pw, ph);
  }
  if (whole) {
    put(0, 0, w, h);
    return;
  }
  for (var k = 0; k < count; k++) {
    var at = (parts >> 2) + k * 4;
    var x = Math.max(0, HEAP32[at]), y = Math.max(0, HEAP32[at + 1]);
    var right = Math.min(w, HEAP32[at] + HEAP32[at + 2]), bottom = Math.min(h, HEAP32[at + 1] + HEAP32[at + 3]);
    if (right > x && bottom > y) put(x, y, right - x, bottom - y);
  }
});

}  // namespace

void PutOnCanvas(const SDL_Surface& picture, const std::vector<SDL_Rect>& parts) {
  static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));
  PutParts(picture.pixels, picture.pitch, picture.w, picture.h, reinterpret_cast<const int*>(parts.data()),
           int(parts.size()));
}

}  // namespace sdl
