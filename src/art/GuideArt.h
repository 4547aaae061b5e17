#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/UiArt.h"

namespace art {

// The pictures that teach the game: the "?" button of the rules, the
// guide's arrow and its skip button. Nothing for another name.
std::optional<SpriteArt> DrawGuidePicture(const std::string& name, GlyphMasks& glyphs);
// Their names.
std::vector<std::string> GuidePictureNames();

}  // namespace art
