#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace render {

// Rendered text as coverage: 0 clear to 255 full ink, row after row.
struct GlyphMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// Turns a line of text into a coverage mask in the game's font, so that
// pictures can carry words without knowing how fonts are read. A backend's
// font code gives it; it may be used from several threads at once.
class GlyphMasks {
 public:
  virtual ~GlyphMasks() = default;
  // `pixels`: the font size. An empty mask when the text cannot be rendered.
  virtual GlyphMask Render(const std::string& text, int pixels, bool bold) = 0;
};

}  // namespace render
