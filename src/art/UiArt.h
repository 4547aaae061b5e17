#pragma once

#include <cstdint>
#include <functional>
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

// The menu's round blue buttons.
inline constexpr std::uint32_t kButtonBlueLight = 0x5aa8ff, kButtonBlue = 0x1f5fc4, kButtonBlueRim = 0x12306e;

// A round button's face on `c`: a disc shading from `light` to `base`
// inside a `rim`, with a soft shadow and a gloss.
void RoundButtonBase(Canvas& c, std::uint32_t light, std::uint32_t base, std::uint32_t rim);
// A round button, 128 pixels across, with `icon` painted on its face; the
// icon gets the coordinate of the centre.
SpriteArt RoundIcon(std::uint32_t light, std::uint32_t base, std::uint32_t rim,
                    const std::function<void(Canvas&, float m)>& icon);

}  // namespace art
