#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/Drawing.h"

namespace art {

// Card pictures are drawn at this size (canvas pixels); a card on the table
// is about 100x140 logical pixels, so this stays sharp when scaled up.
inline constexpr int kCardWidth = 150;
inline constexpr int kCardHeight = 210;
// Canvas pixels per logical pixel of a card.
inline constexpr float kCardDensity = 1.5f;

// The corner index's font size (canvas pixels): the ink of a value is then
// at least 20 logical pixels high on the table's smallest cards.
inline constexpr int kIndexPixels = 70;

// The names of the faces, `card_<value>_<SUIT>`: values 1 (ace) to 13
// (king), the suits as the rules name them (PEN, BELL, TILES, HEART); and the
// four-colour deck's, `card_<value>_<SUIT>_4c`.
std::vector<std::string> CardFaceNames();
// The face named so, or nothing when the name is not a card.
std::optional<Canvas> DrawCardFace(const std::string& name, GlyphMasks& glyphs);
Canvas DrawCardBack();
Canvas DrawCardSlot();

// A suit's symbol (0 spade, 1 club, 2 diamond, 3 heart) of `size` pixels
// high, centred at (cx, cy); `turned` draws it upside down.
void DrawSuit(Canvas& canvas, int suit, float cx, float cy, float size, Rgba colour, bool turned = false);

}  // namespace art
