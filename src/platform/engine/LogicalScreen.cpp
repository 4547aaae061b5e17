#include "platform/engine/LogicalScreen.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenFit ScreenFit::For(int width, int height) {
  if (width < 1 || height < 1) return {kLogicalScreenSize, kLogicalScreenSize, 1, {}};
  const float w = float(width), h = float(height), shape = w / h;
  const float narrowest = kLogicalScreenSize.x / kLogicalScreenSize.y;
  // Whole logical pixels, so that the layouts' edges stay where they were
  // made; the fraction of a device pixel this leaves over goes to the bars.
  Vec2 logical = kLogicalScreenSize;
  if (shape >= narrowest)
    logical.x = std::round(kLogicalScreenSize.y * std::min(shape, kWidestScreen));
  else
    logical.y = std::round(kLogicalScreenSize.x / std::max(shape, kTallestScreen));
  ScreenFit fit;
  fit.output = {w, h};
  fit.logical = logical;
  fit.scale = std::min(w / logical.x, h / logical.y);
  // On whole device pixels: the picture's own edges fall between pixels.
  fit.offset = {std::floor((w - logical.x * fit.scale) / 2), std::floor((h - logical.y * fit.scale) / 2)};
  return fit;
}

}  // namespace engine
