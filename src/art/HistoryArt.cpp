#include "art/HistoryArt.h"

#include <cmath>
#include <functional>
#include <map>

namespace art {
namespace {

const Rgba kWhite = Hex(0xffffff);
const Rgba kGoldLight = Hex(0xffe08a);

// Bars rising to the right under a gold line that climbs over them.
SpriteArt StatsButton() {
  return RoundIcon(kButtonBlueLight, kButtonBlue, kButtonBlueRim, [](Canvas& c, float m) {
    const float heights[] = {20, 34, 48};
    for (int i = 0; i < 3; ++i) {
      const float x0 = m - 30 + i * 21.0f;
      // y runs down, so a bar grows upwards by taking its height from the common foot at m + 28.
      // With m = 64 the first bar covers x 34 to 49 and y 72 to 92, the last x 76 to 91 and y 44
      // to 92.
      const Box bar{x0, m + 28 - heights[i], x0 + 15, m + 28};
      c.Fill(
          bar, [&](float x, float y) { return RoundBox(x, y, bar, 3); }, kWhite);
    }
    const Box base{m - 36, m + 31, m + 36, m + 36};
    c.Fill(
        base, [&](float x, float y) { return RoundBox(x, y, base, 2); }, kWhite);
    // Painted after the bars because it crosses the top of the tallest. The three pieces share
    // their end points, so min joins them into one line without gaps.
    c.Fill(
        c.bounds(),
        [&](float x, float y) {
          return std::min({Segment(x, y, m - 34, m - 2, m - 10, m - 18, 3.5f),
                           Segment(x, y, m - 10, m - 18, m + 6, m - 10, 3.5f),
                           Segment(x, y, m + 6, m - 10, m + 32, m - 34, 3.5f)});
        },
        kGoldLight);
  });
}

// A list: three rows, each a dot and a line.
SpriteArt HistoryButton() {
  return RoundIcon(kButtonBlueLight, kButtonBlue, kButtonBlueRim, [](Canvas& c, float m) {
    for (float dy : {-20.0f, 0.0f, 20.0f}) {
      c.Fill(
          c.bounds(), [&](float x, float y) { return Circle(x, y, m - 24, m + dy, 6); }, kWhite);
      const Box line{m - 12, m + dy - 5, m + 32, m + dy + 5};
      c.Fill(
          line, [&](float x, float y) { return RoundBox(x, y, line, 5); }, kWhite);
    }
  });
}

// An arrow going round: the same deal again.
SpriteArt ReplayButton() {
  return RoundIcon(0x7ef07a, 0x1e9a3a, 0x0f5a22, [](Canvas& c, float m) {
    const float r = 26;
    c.Fill(
        c.bounds(),
        [&](float x, float y) {
          // The absolute distance from a circle of radius 26, less 5, is negative between radius
          // 21 and 31: a band 10 pixels wide.
          const float ring = std::fabs(Circle(x, y, m, m, r)) - 5;
          // The ring open at the top right, where the arrow's head sits.
          const float gap = -Polygon(x, y, {m, m, m + 40, m - 40, m + 40, m - 4});
          // The wedge was negated, so its inside counts as outside here and max cuts it from the
          // ring.
          return std::max(ring, gap);
        },
        kWhite);
    c.Fill(
        c.bounds(),
        [&](float x, float y) {
          return Polygon(x, y, {m + 10, m - 40, m + 34, m - 18, m + 6, m - 12}) - 1;
        },
        kWhite);
  });
}

// A round badge with an arrow up (green) or down (red): the best and the
// worst game.
SpriteArt ArrowBadge(bool up) {
  SpriteArt art{Canvas(96, 96), 0, 1};
  Canvas& c = art.canvas;
  const Rgba light = up ? Hex(0x7ee07c) : Hex(0xff7a6e);
  const Rgba base = up ? Hex(0x1e9a3a) : Hex(0xc62828);
  c.Fill(
      c.bounds(), [](float x, float y) { return Circle(x, y, 48, 50, 44); }, Hex(0x000000, 0.35f), 3);
  c.Fill(
      c.bounds(), [](float x, float y) { return Circle(x, y, 48, 48, 44); }, kWhite);
  c.Fill(
      c.bounds(), [](float x, float y) { return Circle(x, y, 48, 48, 39); }, RadialGradient{38, 34, 60, light, base});
  // The down arrow is the up arrow mirrored about the centre line at 48: the tip moves from 22 to
  // 74 and the head's base from 46 to 50.
  const float tip = up ? 22 : 74, tail = up ? 74 : 22, head = up ? 46 : 50;
  c.Fill(
      c.bounds(),
      [&](float x, float y) {
        return std::min(Segment(x, y, 48, head, 48, tail, 7), Polygon(x, y, {48, tip, 70, head, 26, head}) - 1);
      },
      kWhite);
  return art;
}

// An amber badge with a floppy disk struck through: the money is not being
// saved. Drawn small beside a money readout, so the shapes are bold.
SpriteArt SaveWarning() {
  SpriteArt art{Canvas(96, 96), 0, 1};
  Canvas& c = art.canvas;
  c.Fill(
      c.bounds(), [](float x, float y) { return Circle(x, y, 48, 50, 44); }, Hex(0x000000, 0.35f), 3);
  c.Fill(
      c.bounds(), [](float x, float y) { return Circle(x, y, 48, 48, 44); }, kWhite);
  c.Fill(
      c.bounds(), [](float x, float y) { return Circle(x, y, 48, 48, 39); },
      RadialGradient{38, 34, 60, Hex(0xffd54f), Hex(0xe65100)});
  // The disk: a square with its top right corner cut, a shutter at the top
  // and a label below.
  const Rgba ink = Hex(0x4e2600);
  c.Fill(
      c.bounds(),
      [](float x, float y) {
        return Polygon(x, y, {26, 24, 62, 24, 70, 32, 70, 72, 26, 72}) - 2;
      },
      kWhite);
  const Box shutter{36, 26, 58, 40};
  c.Fill(
      shutter, [&](float x, float y) { return RoundBox(x, y, shutter, 2); }, ink);
  const Box label{33, 50, 63, 69};
  c.Fill(
      label, [&](float x, float y) { return RoundBox(x, y, label, 3); }, ink);
  // Struck through, corner to corner, over a white edge that parts it from
  // the disk.
  c.Fill(
      c.bounds(), [](float x, float y) { return Segment(x, y, 22, 22, 74, 74, 9); }, kWhite);
  c.Fill(
      c.bounds(), [](float x, float y) { return Segment(x, y, 22, 22, 74, 74, 5); }, Hex(0xb71c1c));
  return art;
}

using Painter = std::function<SpriteArt(GlyphMasks&)>;

const std::map<std::string, Painter>& Pictures() {
  static const std::map<std::string, Painter> kPictures{
      {"button_stats", [](GlyphMasks&) { return StatsButton(); }},
      {"button_history", [](GlyphMasks&) { return HistoryButton(); }},
      {"button_replay", [](GlyphMasks&) { return ReplayButton(); }},
      {"badge_up", [](GlyphMasks&) { return ArrowBadge(true); }},
      {"badge_down", [](GlyphMasks&) { return ArrowBadge(false); }},
      {"save_warning", [](GlyphMasks&) { return SaveWarning(); }},
  };
  return kPictures;
}

}  // namespace

std::optional<SpriteArt> DrawHistoryPicture(const std::string& name, GlyphMasks& glyphs) {
  const auto& pictures = Pictures();
  const auto it = pictures.find(name);
  // An unknown name is an ordinary answer: the catalogue asks here last and then reports that it
  // has no picture.
  if (it == pictures.end()) return std::nullopt;
  return it->second(glyphs);
}

std::vector<std::string> HistoryPictureNames() {
  std::vector<std::string> names;
  for (const auto& [name, paint] : Pictures()) names.push_back(name);
  return names;
}

}  // namespace art
