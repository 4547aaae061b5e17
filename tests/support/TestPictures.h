#pragma once

#include "platform/render/PictureProvider.h"

namespace testing_support {

// A few plain pictures for the backend's tests, painted into the canvas the
// way any provider would, so that the backend is tested without the game's
// art:
//   ""          an image without a picture: a white rounded plate, nine-slice
//   "white"     a white square, solid
//   "paper"     a white rounded card, 5:7, not solid at its corners
//   "backdrop"  a full-screen gradient painted at half density, solid
//   "disc"      a round picture of coloured sectors, clear at its corners
//   "word_TEXT" TEXT written with the glyph masks
// and a grey rounded plate for a name without a picture.
class TestPictures final : public render::PictureProvider {
 public:
  std::optional<render::Picture> Paint(const std::string& name, render::GlyphMasks& glyphs) const override;
  render::Picture PaintMissing(render::GlyphMasks& glyphs) const override;
};

// One that lives as long as the program.
const TestPictures& Pictures();

}  // namespace testing_support
