#include "art/GuideArt.h"

#include <functional>
#include <map>

#include "art/Lettering.h"

namespace art {
namespace {

const Rgba kWhite = Hex(0xffffff);
const Rgba kGoldLight = Hex(0xffe08a);
const Rgba kGold = Hex(0xd4a53a);

// A round blue button with a bold "?", as the menu's other round buttons.
SpriteArt RulesButton(GlyphMasks& glyphs) {
  return RoundIcon(kButtonBlueLight, kButtonBlue, kButtonBlueRim, [&glyphs](Canvas& c, float m) {
    Letter(c, glyphs, "?", 74, true, m + 2, m + 3, Hex(0x000000, 0.35f));
    Letter(c, glyphs, "?", 74, true, m, m, kWhite);
  });
}

// A fat gold arrow pointing down, with a dark edge that shows on the felt and
// on the panels alike; turned by its element to point anywhere.
SpriteArt Arrow() {
  SpriteArt art{Canvas(96, 128), 0, 1};
  Canvas& c = art.canvas;
  const std::vector<float> shape{30, 6, 66, 6, 66, 62, 90, 62, 48, 122, 6, 62, 30, 62};
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y - 3, shape); }, Hex(0x000000, 0.35f), 3);
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, shape); }, Hex(0x5a3a06));
  c.Fill(c.bounds(), [&](float x, float y) { return Polygon(x, y, shape) + 4; },
         VerticalGradient{6, 122, kGoldLight, kGold});
  return art;
}

// A round grey button with two chevrons: on past the rest of the guide.
SpriteArt SkipButton() {
  return RoundIcon(0xd0d0d8, 0x7c7c88, 0x4a4a52, [](Canvas& c, float m) {
    c.Fill(c.bounds(),
           [&](float x, float y) {
             return std::min({Segment(x, y, m - 26, m - 22, m - 4, m, 7), Segment(x, y, m - 4, m, m - 26, m + 22, 7),
                              Segment(x, y, m + 2, m - 22, m + 24, m, 7), Segment(x, y, m + 24, m, m + 2, m + 22, 7)});
           },
           kWhite);
  });
}

// A round green button with one chevron: the guide's next step.
SpriteArt NextButton() {
  return RoundIcon(0x7ef07a, 0x1e9a3a, 0x145a22, [](Canvas& c, float m) {
    c.Fill(c.bounds(),
           [&](float x, float y) { return std::min(Segment(x, y, m - 10, m - 24, m + 14, m, 8), Segment(x, y, m + 14, m, m - 10, m + 24, 8)); },
           kWhite);
  });
}

using Painter = std::function<SpriteArt(GlyphMasks&)>;

const std::map<std::string, Painter>& Pictures() {
  static const std::map<std::string, Painter> kPictures{
      {"button_rules", [](GlyphMasks& g) { return RulesButton(g); }},
      {"guide_arrow", [](GlyphMasks&) { return Arrow(); }},
      {"guide_skip", [](GlyphMasks&) { return SkipButton(); }},
      {"guide_next", [](GlyphMasks&) { return NextButton(); }},
  };
  return kPictures;
}

}  // namespace

std::optional<SpriteArt> DrawGuidePicture(const std::string& name, GlyphMasks& glyphs) {
  auto it = Pictures().find(name);
  if (it == Pictures().end()) return std::nullopt;
  return it->second(glyphs);
}

std::vector<std::string> GuidePictureNames() {
  std::vector<std::string> names;
  for (const auto& [name, paint] : Pictures()) names.push_back(name);
  return names;
}

}  // namespace art
