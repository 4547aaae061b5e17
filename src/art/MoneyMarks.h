#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/UiArt.h"

namespace art {

// The pictures that tell a player what the money opens: the lock on a stake
// the money cannot open, and the arrow that points to the gift when the
// money opens none. Nothing for another name.
std::optional<SpriteArt> DrawMoneyMark(const std::string& name, GlyphMasks& glyphs);
// Their names.
std::vector<std::string> MoneyMarkNames();

}  // namespace art
