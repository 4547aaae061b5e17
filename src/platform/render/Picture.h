#pragma once

#include "platform/render/ArgbImage.h"

namespace render {

class Canvas;

// A picture painted and ready to upload. `border` > 0: nine-slice, that many
// pixels kept at each edge; `density`: pixels per logical pixel, so that a
// border is drawn at the same size on any element.
struct Picture {
  ArgbImage image;
  float border = 0;
  float density = 1;
  bool opaque = false;  // every pixel solid: drawn without blending

  // The finished pixels of `canvas`, at its own size (`border` and
  // `density` in its units, as it was drawn): a smooth full-screen
  // background painted at half a pixel per logical pixel stays a quarter of
  // the screen's pixels, and is stretched as it is drawn.
  static Picture Of(const Canvas& canvas, float border, float density);
};

}  // namespace render
