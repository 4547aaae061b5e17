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

  // The finished pixels of `canvas`. A canvas painted at less than a pixel
  // per logical pixel (a smooth full-screen background) is filled out to
  // whole pixels here, once, so that drawing it each frame is a plain copy.
  static Picture Of(const Canvas& canvas, float border, float density);
};

}  // namespace render
