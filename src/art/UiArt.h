#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/Drawing.h"

namespace art {

// A picture and how it stretches: `border` > 0 makes it nine-slice, with
// that many canvas pixels kept at each edge; `density` is canvas pixels per
// logical pixel, so that a border is drawn at the same size on any element.
// A picture drawn at less than one canvas pixel per logical pixel (a smooth
// full-screen background) is scaled up once when it is loaded, so that
// drawing it each frame is a plain copy.
struct SpriteArt {
  Canvas canvas;
  float border = 0;
  float density = 1;
};

// Every picture of the catalogue that is not a card face; nothing for an
// unknown name.
std::optional<SpriteArt> DrawUiSprite(const std::string& name, GlyphMasks& glyphs);
// Their names.
std::vector<std::string> UiSpriteNames();
// What an image with no sprite shows: a white rounded panel to be tinted.
SpriteArt DrawPlainPanel();
// What an unknown name shows: a neutral rounded panel.
SpriteArt DrawFallback();

}  // namespace art
