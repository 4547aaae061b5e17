#include "platform/render/Picture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Canvas.h"

namespace render {

Picture Picture::Of(const Canvas& canvas, float border, float density) {
  const int scale = density < 1 ? std::max(1, int(std::lround(1 / density))) : 1;
  Picture picture;
  picture.image = canvas.ToArgb(scale);
  picture.border = border * float(scale);
  picture.density = density * float(scale);
  picture.opaque = std::all_of(picture.image.pixels.begin(), picture.image.pixels.end(),
                               [](std::uint32_t p) { return (p >> 24) == 0xff; });
  return picture;
}

}  // namespace render
