#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/UiArt.h"

namespace art {

// The pictures of the games kept: the menu's statistics button, the
// history's and the replay's buttons, the marks of the best and the worst
// game, and the mark of money that is not being saved. Nothing for another
// name.
std::optional<SpriteArt> DrawHistoryPicture(const std::string& name, GlyphMasks& glyphs);
// Their names.
std::vector<std::string> HistoryPictureNames();

}  // namespace art
