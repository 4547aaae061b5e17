#include "platform/render/Picture.h"

#include <algorithm>

#include "platform/render/Canvas.h"

namespace render {

Picture Picture::Of(const Canvas& canvas, float border, float density) {
  Picture picture;
  picture.image = canvas.ToArgb();
  // Border and density are the drawing's units; the picture's are pixels.
  picture.border = border * canvas.resolution();
  picture.density = density * canvas.resolution();
  picture.opaque = std::all_of(picture.image.pixels.begin(), picture.image.pixels.end(),
                               [](std::uint32_t p) { return (p >> 24) == 0xff; });
  return picture;
}

}  // namespace render
