/*
 * Paints the marks shown beside the cards as shape functions filled layer by layer, later fills
 * covering earlier ones. Coordinates are fixed canvas pixels, so a shape has to be redrawn, not
 * just given a larger canvas, to change its size. A name is looked up in one static map of
 * painters, which also supplies the list of names.
 */
#include "art/TableMarks.h"

#include <cmath>
#include <functional>
#include <map>

#include "art/CardArt.h"

namespace art {
namespace {

const Rgba kGold = Hex(0xd4a53a);
const Rgba kGoldLight = Hex(0xffe08a);
const Rgba kGoldDark = Hex(0x9c6f12);
const Rgba kWhite = Hex(0xffffff);

// The readout's frame: a deep plate with a gold edge, lighter at the top,
// nine-slice so that it fits the readouts of every size.
SpriteArt ScoreFrame() {
  // The nine-slice border of 26 is wider than the corners, which end at 20 (inset 2 plus radius
  // 18), so stretching the middle does not distort them.
  SpriteArt art{Canvas(96, 96), 26, 2};
  Canvas& c = art.canvas;
  const Box plate = c.bounds().Inset(2);
  c.Fill(plate, [&](float x, float y) { return RoundBox(x, y, plate, 18); },
         VerticalGradient{plate.y0, plate.y1, Hex(0x23314f), Hex(0x0a0f1e)});
  const Box gloss{plate.x0 + 6, plate.y0 + 4, plate.x1 - 6, plate.y0 + 24};
  c.Fill(gloss, [&](float x, float y) { return RoundBox(x, y, gloss, 10); }, kWhite.WithAlpha(0.08f));
  // Inset by half of the stroke's width of 3, so that a stroke centred on this line ends at the
  // plate's edge.
  const Box line = plate.Inset(1.5f);
  c.Stroke(line, [&](float x, float y) { return RoundBox(x, y, line, 17); }, 3, kGold);
  return art;
}

// A crown: face cards only.
SpriteArt Crown() {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  // The outline runs from the lower left over three tips, at (10, 34), (64, 20) and (118, 34), to
  // the lower right. The balls drawn further down repeat these positions, so move both together.
  const std::vector<float> crown{16, 100, 10, 34, 40, 62, 64, 20, 88, 62, 118, 34, 112, 100};
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y + 3, crown); }, Hex(0x000000, 0.35f), 3);
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, crown); },
         VerticalGradient{20, 100, kGoldLight, Hex(0xc9931e)});
  const Box band{16, 86, 112, 104};
  c.Fill(band, [&](float x, float y) { return RoundBox(x, y, band, 4); }, VerticalGradient{86, 104, kGold, kGoldDark});
  for (float bx : {10.0f, 64.0f, 118.0f}) {
    const float by = bx == 64 ? 20 : 34;
    c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, bx, by, 9); }, kGoldLight);
  }
  for (float jx : {40.0f, 64.0f, 88.0f})
    c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, jx, 95, 5); }, jx == 64 ? Hex(0xd21f2c) : Hex(0x1a5ad6));
  return art;
}

// `count` cards fanned out, each with the same gold star: so many of one
// value. Bold, to be read at the size of a readout.
SpriteArt Fan(int count) {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  // Four cards take a smaller step, which keeps the fan at 1.08 radians from the first card to the
  // last instead of 1.26.
  const float spread = count > 3 ? 0.36f : 0.42f;  // radians between cards
  // The cards are painted from left to right, each with its star before the next card, so that a
  // card also covers the star of the one beneath it.
  for (int i = 0; i < count; ++i) {
    // The angles lie evenly about zero: three cards get -0.42, 0 and 0.42, four get -0.54, -0.18,
    // 0.18 and 0.54. A negative angle leans to the left.
    const float a = (i - (count - 1) / 2.0f) * spread;
    const float ca = std::cos(a), sa = std::sin(a);
    // Turned about a point under the fan, so that the cards open upwards.
    auto at = [&](float x, float y, const std::function<float(float, float)>& shape) {
      const float dx = x - 64, dy = y - 150;
      // Turns the pixel back by the card's angle into the card's own frame, so that the shapes
      // below can be written upright. The pivot (64, 150) is the origin there, which puts an
      // unturned card at y 10 to 84.
      return shape(dx * ca + dy * sa, -dx * sa + dy * ca);
    };
    const Box card{-25, -140, 25, -66};
    auto body = [&](float u, float v) { return RoundBox(u, v, card, 8); };
    c.Fill(c.bounds(), [&](float x, float y) { return at(x, y, body); }, Hex(0xfffdf6), 1.5f);
    c.Stroke(c.bounds(), [&](float x, float y) { return at(x, y, body); }, 3.5f, Hex(0x3a2a10));
    auto star = [&](float u, float v) {
      const float r = Length(u, v + 103);
      // The outline's radius swings between 6 and 20 five times in a turn, about (0, -103), the
      // middle of the card. The added quarter turn puts a point straight up: at t = -pi/2 the
      // cosine's angle is -2 pi.
      const float t = std::atan2(v + 103, u);
      return r - (13 + 7 * std::cos(5 * t + 1.5708f));  // five points
    };
    c.Fill(c.bounds(), [&](float x, float y) { return at(x, y, star); }, Hex(0xe0a420));
  }
  return art;
}

// A round badge with a white sign drawn by `sign`.
SpriteArt RoundMark(std::uint32_t light, std::uint32_t base, const std::function<float(float, float)>& sign) {
  SpriteArt art{Canvas(96, 96), 0, 1};
  Canvas& c = art.canvas;
  c.Fill(c.bounds(), [](float x, float y) { return Circle(x, y, 48, 50, 44); }, Hex(0x000000, 0.35f), 3);
  c.Fill(c.bounds(), [](float x, float y) { return Circle(x, y, 48, 48, 44); }, kWhite);
  // The coloured disc is 5 pixels smaller in radius than the white one under it, which leaves a
  // white rim. The sign comes last and must be written for this canvas of 96 by 96.
  c.Fill(c.bounds(), [](float x, float y) { return Circle(x, y, 48, 48, 39); },
         RadialGradient{38, 34, 60, Hex(light), Hex(base)});
  c.Fill(c.bounds(), sign, kWhite);
  return art;
}

// The hint: a gold round button with a lit bulb.
SpriteArt HintButton() {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  const float m = 64;
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m + 3, 61); }, Hex(0x000000, 0.3f), 3);
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 61); }, Hex(0x8a4b06));
  c.Fill(c.bounds(), [&](float x, float y) { return Circle(x, y, m, m, 56); },
         RadialGradient{m - 18, m - 22, 80, Hex(0xffd24d), Hex(0xe07b00)});
  // An ellipse: dividing by the half axes 36 and 18 makes it a unit circle, and multiplying by 18
  // brings the result back to about pixels. It is exact straight above and below the centre and
  // only approximate elsewhere.
  c.Fill(c.bounds(), [&](float x, float y) { return (Length((x - m) / 36, (y - 36) / 18) - 1) * 18; },
         kWhite.WithAlpha(0.2f), 2);
  // Rays, the glass and the screw base.
  for (int i = -2; i <= 2; ++i) {
    // -1.5708 points straight up, and the five rays spread from it in steps of 0.55 radians. They
    // start 30 from the glass's centre, clear of its radius of 21.
    const float a = -1.5708f + i * 0.55f;
    const float x0 = m + 30 * std::cos(a), y0 = 56 + 30 * std::sin(a);
    const float x1 = m + 42 * std::cos(a), y1 = 56 + 42 * std::sin(a);
    c.Fill(c.bounds(), [&](float x, float y) { return Segment(x, y, x0, y0, x1, y1, 3); }, kWhite);
  }
  c.Fill(c.bounds(),
         [&](float x, float y) {
           const float glass = Circle(x, y, m, 56, 21);
           // The neck begins at 68, inside the glass, which reaches down to 77, so that min joins
           // the two without a seam.
           const float neck = Polygon(x, y, {m - 13, 68, m + 13, 68, m + 10, 84, m - 10, 84});
           return std::min(glass, neck);
         },
         Hex(0xfffbe6));
  const Box base{m - 11, 86, m + 11, 100};
  c.Fill(base, [&](float x, float y) { return RoundBox(x, y, base, 4); }, Hex(0x6b4a12));
  const Box thread{m - 11, 91, m + 11, 93};
  c.Fill(thread, [&](float x, float y) { return RoundBox(x, y, thread, 1); }, Hex(0xd9b66a));
  return art;
}

// The four suits on a small white card, each in its four-colour ink.
SpriteArt FourColourIcon() {
  SpriteArt art{Canvas(128, 128), 0, 1};
  Canvas& c = art.canvas;
  const Box card{14, 6, 114, 122};
  c.Fill(card, [&](float x, float y) { return RoundBox(x, y + 3, card, 12); }, Hex(0x000000, 0.3f), 3);
  c.Fill(card, [&](float x, float y) { return RoundBox(x, y, card, 12); }, kWhite);
  c.Stroke(card, [&](float x, float y) { return RoundBox(x, y, card, 12); }, 2.5f, Hex(0x9a9aa6));
  // Indexed by the suit numbers of DrawSuit. The values repeat the four-colour inks in
  // CardArt.cpp, so a change of ink has to be made in both places.
  const std::uint32_t inks[4] = {0x1b1b28, 0x12803a, 0x1a5ad6, 0xd21f2c};
  // The remainder by 2 picks the column and the quotient the row: suit 1 lands at (88, 36), suit 2
  // at (40, 92).
  for (int suit = 0; suit < 4; ++suit)
    DrawSuit(c, suit, suit % 2 ? 88.0f : 40.0f, suit / 2 ? 92.0f : 36.0f, 40, Hex(inks[suit]));
  return art;
}

using Painter = std::function<SpriteArt(GlyphMasks&)>;

const std::map<std::string, Painter>& Marks() {
  static const std::map<std::string, Painter> kMarks{
      {"score_frame", [](GlyphMasks&) { return ScoreFrame(); }},
      {"kind_faces", [](GlyphMasks&) { return Crown(); }},
      {"kind_three", [](GlyphMasks&) { return Fan(3); }},
      {"kind_four", [](GlyphMasks&) { return Fan(4); }},
      {"mark_valid", [](GlyphMasks&) {
         return RoundMark(0x6be07a, 0x12833a, [](float x, float y) {
           // Both strokes end at (42, 64), which makes the corner of the tick.
           return std::min(Segment(x, y, 28, 50, 42, 64, 6), Segment(x, y, 42, 64, 68, 34, 6));
         });
       }},
      {"mark_invalid", [](GlyphMasks&) {
         return RoundMark(0xff6b6b, 0xb3141e, [](float x, float y) {
           return std::min(Segment(x, y, 32, 32, 64, 64, 6), Segment(x, y, 32, 64, 64, 32, 6));
         });
       }},
      {"button_hint", [](GlyphMasks&) { return HintButton(); }},
      {"icon_four_colour", [](GlyphMasks&) { return FourColourIcon(); }},
  };
  return kMarks;
}

}  // namespace

std::optional<SpriteArt> DrawTableMark(const std::string& name, GlyphMasks& glyphs) {
  auto it = Marks().find(name);
  // An empty answer lets the catalogue go on to the history pictures.
  if (it == Marks().end()) return std::nullopt;
  return it->second(glyphs);
}

std::vector<std::string> TableMarkNames() {
  std::vector<std::string> names;
  for (const auto& [name, paint] : Marks()) names.push_back(name);
  return names;
}

}  // namespace art
