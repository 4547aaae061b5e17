#pragma once

#include <optional>
#include <string>

#include "platform/sdl/art/Canvas.h"

namespace sdl {
class FontLibrary;
}

namespace sdl::art {

// Card pictures are drawn at this size (canvas pixels); a card on the table
// is about 100x140 logical pixels, so this stays sharp when scaled up.
inline constexpr int kCardWidth = 150;
inline constexpr int kCardHeight = 210;

// The face named `card_<value>_<SUIT>`, or nothing when the name is not a card.
std::optional<Canvas> DrawCardFace(const std::string& name, FontLibrary& fonts);
Canvas DrawCardBack();
Canvas DrawCardSlot();

// A suit's symbol (0 spade, 1 club, 2 diamond, 3 heart) of `size` pixels
// high, centred at (cx, cy); `turned` draws it upside down.
void DrawSuit(Canvas& canvas, int suit, float cx, float cy, float size, Rgba colour, bool turned = false);

}  // namespace sdl::art
