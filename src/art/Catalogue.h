#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/PictureProvider.h"

namespace art {

// The game's pictures by name, as docs/sprites.md lists them: the card
// faces (`card_<value>_<SUIT>`), the card back, the table, the menu, the
// panels, buttons and badges, each painted by our own code when asked for.
class Catalogue final : public render::PictureProvider {
 public:
  std::optional<render::Picture> Paint(const std::string& name, render::GlyphMasks& glyphs) const override;
  render::Picture PaintMissing(render::GlyphMasks& glyphs) const override;

  // Every name with a picture, the card faces last.
  static std::vector<std::string> Names();
};

}  // namespace art
