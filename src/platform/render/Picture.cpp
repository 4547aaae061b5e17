/*
 * Turns a finished canvas into a picture with its slicing data, and scans the pixels to learn
 * whether blending can be skipped.
 */
#include "platform/render/Picture.h"

#include <algorithm>

#include "platform/render/Canvas.h"

namespace render {

Picture Picture::Of(const Canvas& canvas, float border, float density) {
  Picture picture;
  picture.image = canvas.ToArgb();
  picture.border = border;
  picture.density = density;
  // One pixel with alpha below 255 is enough to make this false.
  picture.opaque = std::all_of(picture.image.pixels.begin(), picture.image.pixels.end(),
                               [](std::uint32_t p) { return (p >> 24) == 0xff; });
  return picture;
}

}  // namespace render
