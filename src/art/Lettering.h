#pragma once

#include <string>

#include "art/Drawing.h"

namespace art {

// Writes text into a picture with the game's font, its ink (not its line
// box) centred on (cx, cy), so that digits and Khmer letters sit where the
// eye expects them.
void Letter(Canvas& canvas, GlyphMasks& glyphs, const std::string& text, int pixels, bool bold, float cx, float cy,
            Rgba colour, bool turned = false);

}  // namespace art
