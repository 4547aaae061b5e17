#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/UiArt.h"

namespace art {

// The table's marks that tell a player what the cards are worth: the frame
// of a group's readout, the pictures of the kinds that are not points, the
// marks of a valid and a refused split, the hint's button, and the
// four-colour deck's icon. Nothing for another name.
std::optional<SpriteArt> DrawTableMark(const std::string& name, GlyphMasks& glyphs);
// Their names.
std::vector<std::string> TableMarkNames();

}  // namespace art
