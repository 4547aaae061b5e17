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
// as: two black (spade, club) and two red (diamond, heart), as players read
// them.
struct SuitLook {
  rules::CARDTYPE suit;
  int symbol;
  bool red;
};
constexpr std::array<SuitLook, 4> kSuits{{{rules::CARDTYPE::PEN, 0, false},
                                          {rules::CARDTYPE::BELL, 1, false},
                                          {rules::CARDTYPE::TILES, 2, true},
                                          {rules::CARDTYPE::HEART, 3, true}}};
// Values run from the ace (1) to the king.
constexpr int kKing = 13;
constexpr const char* kIndices[kKing + 1] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

const Rgba kRed = Hex(0xd21f2c);
const Rgba kBlack = Hex(0x1b1b28);
const Rgba kGold = Hex(0xd4a53a);

// Pip positions of 2 to 10 in the pip area: (column 0..1, row 0..1).
const std::vector<std::pair<float, float>>& Pips(int value) {
  static const std::array<std::vector<std::pair<float, float>>, 11> kPips{{
      {},
      {{0.5f, 0.5f}},
      {{0.5f, 0}, {0.5f, 1}},
      {{0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5f, 0.25f}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5f, 0.25f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.75f}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 1 / 3.0f}, {1, 1 / 3.0f}, {0.5f, 0.5f}, {0, 2 / 3.0f}, {1, 2 / 3.0f}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5f, 1 / 6.0f}, {0, 1 / 3.0f}, {1, 1 / 3.0f}, {0, 2 / 3.0f}, {1, 2 / 3.0f}, {0.5f, 5 / 6.0f},
       {0, 1}, {1, 1}},
  }};
  return kPips[std::size_t(value)];
}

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

void DrawIndex(Canvas& c, GlyphMasks& glyphs, int value, int suit, Rgba ink) {
  const bool ten = value == 10;
  const int pixels = ten ? 34 : 40;
  const float x = ten ? 24 : 22;
  // The index and the small suit, top left and (turned) bottom right.
  for (bool turned : {false, true}) {
    const float ix = turned ? kCardWidth - x : x;
    const float iy = turned ? kCardHeight - 28.0f : 28.0f;
    const float sy = turned ? kCardHeight - 60.0f : 60.0f;
    Letter(c, glyphs, kIndices[value], pixels, true, ix, iy, ink, turned);
    DrawSuit(c, suit, ix, sy, 20, ink, turned);
  }
}

void DrawFacePanel(Canvas& c, GlyphMasks& glyphs, int value, int suit, Rgba ink, bool red) {
  const Box panel{40, 34, kCardWidth - 40.0f, kCardHeight - 34.0f};
  c.Fill(panel, [&](float x, float y) { return RoundBox(x, y, panel, 8); },
         VerticalGradient{panel.y0, panel.y1, red ? Hex(0xfde8e4) : Hex(0xe6e9f5), red ? Hex(0xf7c8c0) : Hex(0xc9cfe6)});
  c.Stroke(panel, [&](float x, float y) { return RoundBox(x, y, panel, 8); }, 3, kGold);
  const Box inner = panel.Inset(6);
  c.Stroke(inner, [&](float x, float y) { return RoundBox(x, y, inner, 5); }, 1.2f, ink.WithAlpha(0.5f));
  // A crown over the letter, the suit under it.
  const float cx = panel.cx();
  const float top = panel.y0 + 22;
  const std::vector<float> crown{cx - 22, top + 18, cx - 24, top - 4, cx - 11, top + 6, cx, top - 10,
                                 cx + 11, top + 6,  cx + 24, top - 4, cx + 22, top + 18};
  c.Fill({cx - 26, top - 12, cx + 26, top + 20}, [&](float x, float y) { return Polygon(x, y, crown); },
         VerticalGradient{top - 10, top + 18, Hex(0xffe08a), Hex(0xc9931e)});
  for (float dx : {-24.0f, 0.0f, 24.0f}) {
    const float by = dx == 0 ? top - 10 : top - 4;
    c.Fill({cx + dx - 5, by - 5, cx + dx + 5, by + 5}, [&](float x, float y) { return Circle(x, y, cx + dx, by, 3.5f); },
           Hex(0xffe08a));
  }
  Letter(c, glyphs, kIndices[value], 58, true, cx, panel.cy() + 6, ink);
  DrawSuit(c, suit, cx, panel.y1 - 22, 24, ink);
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
  for (const SuitLook& suit : kSuits)
    for (int value = 1; value <= kKing; ++value)
      names.push_back("card_" + std::to_string(value) + "_" + std::string(rules::ToString(suit.suit)));
  return names;
}

std::optional<Canvas> DrawCardFace(const std::string& name, GlyphMasks& glyphs) {
  int value = 0;
  char suit_name[8] = {};
  int used = 0;
  if (std::sscanf(name.c_str(), "card_%d_%7[A-Z]%n", &value, suit_name, &used) != 2 || used != int(name.size()))
    return std::nullopt;
  if (value < 1 || value > kKing) return std::nullopt;
  const SuitLook* look = nullptr;
  for (const auto& s : kSuits)
    if (rules::ToString(s.suit) == suit_name) look = &s;
  if (!look) return std::nullopt;

  Canvas c(kCardWidth, kCardHeight);
  DrawCardBase(c);
  const Rgba ink = look->red ? kRed : kBlack;
  DrawIndex(c, glyphs, value, look->symbol, ink);
  if (value > 10) {
    DrawFacePanel(c, glyphs, value, look->symbol, ink, look->red);
  } else if (value == 1) {
    DrawSuit(c, look->symbol, kCardWidth / 2.0f, kCardHeight / 2.0f, 74, ink);
  } else {
    // Pips of the lower half stand upside down, as on a printed card.
    const Box area{52, 42, kCardWidth - 52.0f, kCardHeight - 42.0f};
    for (auto [u, v] : Pips(value)) {
      const float x = area.x0 + u * area.width();
      const float y = area.y0 + v * area.height();
      DrawSuit(c, look->symbol, x, y, 28, ink, v > 0.5f);
    }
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
  c.Stroke(slot, [&](float x, float y) { return RoundBox(x, y, slot, 13); }, 2.5f, Hex(0xffffff, 0.35f));
  return c;
}

}  // namespace art
