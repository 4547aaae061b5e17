/*
 * Paints two small pictures, a padlock and an arrow, from shapes worked out in code. A name is
 * looked up in a fixed table of painters, and the painter found there builds its canvas and hands
 * it back by value. Inside a painter the fills run from back to front, so their order decides what
 * covers what.
 */
#include "art/MoneyMarks.h"

#include <cmath>
#include <functional>
#include <map>

namespace art {
namespace {

const Rgba kGold = Hex(0xd4a53a);
const Rgba kGoldLight = Hex(0xffe08a);
const Rgba kGoldDark = Hex(0x9c6f12);
const Rgba kShadow = Hex(0x000000, 0.35f);

// A gold padlock, shut: a shackle over a body with a keyhole.
SpriteArt Lock() {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  const Box body{22, 58, 106, 120};
  c.Fill(c.bounds(), [&](float x, float y) { return std::fabs(Circle(x, y, 64, 56, 28)) - 7; }, kShadow, 3);
  c.Fill(c.bounds(),
         [&](float x, float y) {
           // The shackle: a ring's upper half and its two legs down into the body.
           const float ring = std::fabs(Circle(x, y, 64, 50, 26)) - 7;
           // The legs stand at x 38 and 90, which is 64 minus and plus the ring's radius of 26,
           // and are as thick as the ring, so the two parts join at y 50 without a step. They run
           // down to 62, past the body's top at 58, and the body painted later hides their ends.
           return y > 50 ? std::min(Segment(x, y, 38, 50, 38, 62, 7), Segment(x, y, 90, 50, 90, 62, 7)) : ring;
         },
         VerticalGradient{16, 62, Hex(0xe8e8ee), Hex(0x8a8a96)});
  c.Fill(body, [&](float x, float y) { return RoundBox(x, y + 3, body, 12); }, kShadow, 3);
  c.Fill(body, [&](float x, float y) { return RoundBox(x, y, body, 12); }, VerticalGradient{58, 120, kGoldLight, kGoldDark});
  c.Stroke(body.Inset(1.5f), [&](float x, float y) { return RoundBox(x, y, body.Inset(1.5f), 11); }, 3, kGold);
  c.Fill(c.bounds(),
         [](float x, float y) { return std::min(Circle(x, y, 64, 82, 9), Segment(x, y, 64, 84, 64, 104, 5)); },
         Hex(0x3a2606));
  return art;
}

// A fat gold arrow pointing right, with a dark edge to stand out on any
// background.
SpriteArt Pointer() {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  const std::vector<float> arrow{8, 48, 64, 48, 64, 18, 120, 64, 64, 110, 64, 80, 8, 80};
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y - 4, arrow); }, kShadow, 3);
  // Taking 3 from the distance grows the arrow by 3, and adding 1 below shrinks it by 1, which
  // leaves a dark rim about 4 wide.
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, arrow) - 3; }, kGoldDark);
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, arrow) + 1; },
         VerticalGradient{18, 110, kGoldLight, kGold});
  return art;
}

using Painter = std::function<SpriteArt(GlyphMasks&)>;

const std::map<std::string, Painter>& Marks() {
  static const std::map<std::string, Painter> kMarks{
      {"lock", [](GlyphMasks&) { return Lock(); }},
      {"pointer", [](GlyphMasks&) { return Pointer(); }},
  };
  return kMarks;
}

}  // namespace

// Both calls of Marks give the same static table, so the iterators may be compared.
std::optional<SpriteArt> DrawMoneyMark(const std::string& name, GlyphMasks& glyphs) {
  const auto it = Marks().find(name);
  if (it == Marks().end()) return std::nullopt;
  return it->second(glyphs);
}

std::vector<std::string> MoneyMarkNames() {
  std::vector<std::string> names;
  for (const auto& [name, paint] : Marks()) names.push_back(name);
  return names;
}

}  // namespace art
