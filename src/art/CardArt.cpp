#include "art/CardArt.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "art/Lettering.h"
#include "rules/Card.h"

namespace art {
namespace {

// The suits, named as the rules name them, with the symbol each is drawn
// as and its ink: in the usual deck two black (spade, club) and two red
// (diamond, heart); in the four-colour deck each its own, so that no two
// suits share a colour.
struct SuitLook {
  rules::CARDTYPE suit;
  int symbol;
  std::uint32_t two_colour;
  std::uint32_t four_colour;
};
constexpr std::array<SuitLook, 4> kSuits{{{rules::CARDTYPE::PEN, 0, 0x1b1b28, 0x1b1b28},
                                          {rules::CARDTYPE::BELL, 1, 0x1b1b28, 0x12803a},
                                          {rules::CARDTYPE::TILES, 2, 0xd21f2c, 0x1a5ad6},
                                          {rules::CARDTYPE::HEART, 3, 0xd21f2c, 0xd21f2c}}};
constexpr const char* kFourColourSuffix = "_4c";
// Values run from the ace (1) to the king.
constexpr int kKing = 13;
constexpr const char* kIndices[kKing + 1] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

const Rgba kGold = Hex(0xd4a53a);

// The suit shapes in a unit box centred on the origin, y down.
float SuitUnit(int suit, float u, float v) {
  switch (suit) {
    case 0: {  // spade: a heart upside down on a flared stem
      const float lobes = std::min(Circle(u, v, -0.23f, 0.1f, 0.25f), Circle(u, v, 0.23f, 0.1f, 0.25f));
      const float top = Polygon(u, v, {-0.47f, 0.04f, 0, -0.5f, 0.47f, 0.04f});
      const float stem = Polygon(u, v, {-0.04f, 0.1f, 0.04f, 0.1f, 0.2f, 0.5f, -0.2f, 0.5f});
      return std::min({lobes, top, stem});
    }
    case 1: {  // club: three leaves on a flared stem
      const float leaves = std::min({Circle(u, v, 0, -0.25f, 0.22f), Circle(u, v, -0.25f, 0.07f, 0.22f),
                                     Circle(u, v, 0.25f, 0.07f, 0.22f), Circle(u, v, 0, 0, 0.12f)});
      const float stem = Polygon(u, v, {-0.04f, 0.0f, 0.04f, 0.0f, 0.2f, 0.5f, -0.2f, 0.5f});
      return std::min(leaves, stem);
    }
    case 2:  // diamond
      return Polygon(u, v, {0, -0.5f, 0.38f, 0, 0, 0.5f, -0.38f, 0});
    default: {  // heart
      const float lobes = std::min(Circle(u, v, -0.23f, -0.2f, 0.26f), Circle(u, v, 0.23f, -0.2f, 0.26f));
      const float point = Polygon(u, v, {-0.48f, -0.12f, 0.48f, -0.12f, 0, 0.48f});
      return std::min(lobes, point);
    }
  }
}

void DrawCardBase(Canvas& c) {
  const Box card = c.bounds().Inset(1);
  c.Fill(card, [&](float x, float y) { return RoundBox(x, y, card, 13); }, Hex(0xb9b9c4));
  const Box face = card.Inset(1.5f);
  c.Fill(face, [&](float x, float y) { return RoundBox(x, y, face, 12); },
         VerticalGradient{face.y0, face.y1, Hex(0xffffff), Hex(0xf1efe8)});
}

// The corner index, large enough to read on the smallest card of the
// table: the value at the top left and its suit under it.
void DrawIndex(Canvas& c, GlyphMasks& glyphs, int value, int suit, Rgba ink) {
  const bool ten = value == 10;
  Letter(c, glyphs, kIndices[value], kIndexPixels, true, ten ? 45.0f : 36.0f, 44, ink);
  DrawSuit(c, suit, 36, 108, 38, ink);
}

// The picture of a face card, in the lower right: a framed panel tinted by
// the suit's ink, a crown and the suit.
void DrawFacePanel(Canvas& c, int suit, Rgba ink) {
  const Box panel{68, 84, kCardWidth - 10.0f, kCardHeight - 10.0f};
  c.Fill(panel, [&](float x, float y) { return RoundBox(x, y, panel, 8); },
         VerticalGradient{panel.y0, panel.y1, Mix(ink, Hex(0xffffff), 0.88f), Mix(ink, Hex(0xffffff), 0.70f)});
  c.Stroke(panel, [&](float x, float y) { return RoundBox(x, y, panel, 8); }, 3, kGold);
  const Box inner = panel.Inset(6);
  c.Stroke(inner, [&](float x, float y) { return RoundBox(x, y, inner, 5); }, 1.2f, ink.WithAlpha(0.5f));
  const float cx = panel.cx();
  const float top = panel.y0 + 30;
  const std::vector<float> crown{cx - 24, top + 20, cx - 27, top - 6, cx - 12, top + 6, cx, top - 12,
                                 cx + 12, top + 6,  cx + 27, top - 6, cx + 24, top + 20};
  c.Fill({cx - 30, top - 16, cx + 30, top + 22}, [&](float x, float y) { return Polygon(x, y, crown); },
         VerticalGradient{top - 12, top + 20, Hex(0xffe08a), Hex(0xc9931e)});
  for (float dx : {-27.0f, 0.0f, 27.0f}) {
    const float by = dx == 0 ? top - 12 : top - 6;
    c.Fill({cx + dx - 6, by - 6, cx + dx + 6, by + 6}, [&](float x, float y) { return Circle(x, y, cx + dx, by, 4); },
           Hex(0xffe08a));
  }
  DrawSuit(c, suit, cx, panel.y1 - 34, 40, ink);
}

}  // namespace

void DrawSuit(Canvas& canvas, int suit, float cx, float cy, float size, Rgba colour, bool turned) {
  const float half = size / 2 + 1;
  canvas.Fill({cx - half, cy - half, cx + half, cy + half},
              [&](float x, float y) {
                const float v = (turned ? cy - y : y - cy) / size;
                return SuitUnit(suit, (x - cx) / size, v) * size;
              },
              colour);
}

std::vector<std::string> CardFaceNames() {
  std::vector<std::string> names;
  for (const char* deck : {"", kFourColourSuffix})
    for (const SuitLook& suit : kSuits)
      for (int value = 1; value <= kKing; ++value)
        names.push_back("card_" + std::to_string(value) + "_" + std::string(rules::ToString(suit.suit)) + deck);
  return names;
}

std::optional<Canvas> DrawCardFace(const std::string& name, GlyphMasks& glyphs) {
  std::string card = name;
  const std::string suffix = kFourColourSuffix;
  const bool four_colour = card.ends_with(suffix);
  if (four_colour) card.resize(card.size() - suffix.size());
  int value = 0;
  char suit_name[8] = {};
  int used = 0;
  if (std::sscanf(card.c_str(), "card_%d_%7[A-Z]%n", &value, suit_name, &used) != 2 || used != int(card.size()))
    return std::nullopt;
  if (value < 1 || value > kKing) return std::nullopt;
  const SuitLook* look = nullptr;
  for (const auto& s : kSuits)
    if (rules::ToString(s.suit) == suit_name) look = &s;
  if (!look) return std::nullopt;

  Canvas c(kCardWidth, kCardHeight);
  DrawCardBase(c);
  const Rgba ink = Hex(four_colour ? look->four_colour : look->two_colour);
  DrawIndex(c, glyphs, value, look->symbol, ink);
  if (value > 10) {
    DrawFacePanel(c, look->symbol, ink);
  } else {
    // One large suit in the lower right, the ace's larger still: the index
    // gives the value and the symbol the suit, each at a glance.
    DrawSuit(c, look->symbol, 100, 152, value == 1 ? 92.0f : 76.0f, ink);
  }
  return c;
}

Canvas DrawCardBack() {
  Canvas c(kCardWidth, kCardHeight);
  const Box card = c.bounds().Inset(1);
  c.Fill(card, [&](float x, float y) { return RoundBox(x, y, card, 13); }, Hex(0xfdfbf5));
  const Box field = card.Inset(8);
  c.Fill(field, [&](float x, float y) { return RoundBox(x, y, field, 8); },
         RadialGradient{field.cx(), field.cy(), 120, Hex(0xc0262e), Hex(0x7a0f18)});
  // A gold lattice of diagonal lines over the red field.
  c.Fill(field,
         [&](float x, float y) {
           const float a = std::fmod(x + y + 400, 18.0f), b = std::fmod(x - y + 400, 18.0f);
           const float line = std::min(std::fabs(a - 9), std::fabs(b - 9)) - 0.9f;
           return std::max(line, RoundBox(x, y, field.Inset(4), 5));
         },
         kGold.WithAlpha(0.55f));
  c.Stroke(field.Inset(4), [&](float x, float y) { return RoundBox(x, y, field.Inset(4), 5); }, 2, kGold);
  // The medallion in the middle.
  const float cx = kCardWidth / 2.0f, cy = kCardHeight / 2.0f;
  c.Fill({cx - 34, cy - 34, cx + 34, cy + 34}, [&](float x, float y) { return Circle(x, y, cx, cy, 30); },
         RadialGradient{cx - 6, cy - 8, 34, Hex(0xffe69a), Hex(0xb07c16)});
  c.Fill({cx - 30, cy - 30, cx + 30, cy + 30}, [&](float x, float y) { return Circle(x, y, cx, cy, 23); },
         Hex(0x8d1119));
  DrawSuit(c, 3, cx, cy, 26, Hex(0xffd76a));
  return c;
}

Canvas DrawCardSlot() {
  Canvas c(kCardWidth, kCardHeight);
  const Box slot = c.bounds().Inset(3);
  c.Fill(slot, [&](float x, float y) { return RoundBox(x, y, slot, 13); }, Hex(0x000000, 0.22f));
  c.Stroke(slot, [&](float x, float y) { return RoundBox(x, y, slot, 13); }, 3.5f, Hex(0xffffff, 0.6f));
  // A faint chevron pointing up: a card goes up into this place.
  const float cx = kCardWidth / 2.0f, cy = kCardHeight / 2.0f;
  c.Fill(c.bounds(),
         [&](float x, float y) {
           return std::min(Segment(x, y, cx - 26, cy + 14, cx, cy - 12, 6), Segment(x, y, cx, cy - 12, cx + 26, cy + 14, 6));
         },
         Hex(0xffffff, 0.3f));
  return c;
}

}  // namespace art
