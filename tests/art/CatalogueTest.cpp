#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/Catalogue.h"
#include "art/Lettering.h"

namespace {

// Words as solid blocks, as wide as the text is long (and a little more or
// less by its first letter, so that "J" and "Q" differ), with clear space
// around the ink as a font leaves it; remembers what it was asked to write.
class BlockGlyphs final : public render::GlyphMasks {
 public:
  static int InkWidth(const std::string& text, int pixels) {
    return pixels / 2 + 4 * int(text.size()) + static_cast<unsigned char>(text[0]) % 8;
  }
  render::GlyphMask Render(const std::string& text, int pixels, bool) override {
    asked.push_back(text);
    const int width = InkWidth(text, pixels) + 8;
    render::GlyphMask mask{width, pixels, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(pixels))};
    for (int y = 2; y < pixels / 2; ++y)
      for (int x = 6; x < width - 2; ++x) mask.coverage[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 255;
    return mask;
  }
  std::vector<std::string> asked;
};

// The names the screens use, as docs/sprites.md lists them.
const std::vector<std::string> kListed = {
    "card_back", "card_slot", "table_felt", "past_felt", "menu_background", "wheel", "title_ribbon", "seat_frame",
    "seat_frame_player", "avatar_1", "avatar_2", "avatar_3", "avatar_player", "label_frame", "win", "lose", "draw",
    "boom", "panel", "panel_dark", "panel_header", "overlay", "button_green", "button_red", "button_blue",
    "button_gold", "button_gray", "button_play", "button_close", "button_back", "button_full_screen", "button_settings", "button_rate",
    "button_more", "gift", "switch_on", "switch_off", "icon_sound", "icon_music", "coin", "chip", "score_frame", "kind_faces",
    "kind_three", "kind_four", "mark_valid", "mark_invalid", "button_hint", "icon_four_colour", "icon_speed",
    "speed_normal", "speed_fast", "speed_off", "button_stats", "button_history", "button_replay",
    "badge_up", "badge_down", "lock", "pointer",
    "button_rules", "guide_arrow", "guide_next", "guide_skip", "save_warning"};

// The usual deck's faces, or the four-colour deck's.
std::vector<std::string> Deck(bool four_colour = false) {
  std::vector<std::string> deck;
  for (const char* suit : {"PEN", "BELL", "TILES", "HEART"})
    for (int value = 1; value <= 13; ++value)
      deck.push_back("card_" + std::to_string(value) + "_" + suit + (four_colour ? "_4c" : ""));
  return deck;
}

bool HasInk(const render::Picture& p) {
  return std::any_of(p.image.pixels.begin(), p.image.pixels.end(), [](std::uint32_t c) { return (c >> 24) != 0; });
}

class CatalogueTest : public ::testing::Test {
 protected:
  const art::Catalogue catalogue_{};
  BlockGlyphs glyphs_;
};

TEST_F(CatalogueTest, EveryListedNameAndEveryCardHasAPicture) {
  std::vector<std::string> names = kListed;
  for (bool four_colour : {false, true})
    for (const std::string& card : Deck(four_colour)) names.push_back(card);
  std::vector<std::string> known = art::Catalogue::Names();
  std::sort(names.begin(), names.end());
  std::sort(known.begin(), known.end());
  EXPECT_EQ(known, names) << "the catalogue's names are the listed ones and the deck";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::optional<render::Picture> picture = catalogue_.Paint(name, glyphs_);
    ASSERT_TRUE(picture.has_value());
    EXPECT_GT(picture->image.width, 0);
    EXPECT_EQ(picture->image.pixels.size(), std::size_t(picture->image.width) * std::size_t(picture->image.height));
    EXPECT_TRUE(HasInk(*picture));
  }
}

TEST_F(CatalogueTest, NamesThatAreNotPicturesGetNoneAndTheMissingPictureInstead) {
  for (const char* bad : {"card_0_PEN", "card_14_HEART", "card_1_SPADE", "card_1_PENX", "card_x_PEN", "card_1_pen",
                          "card_01_PEN ", "card_1_PEN_4", "card_1_PEN_4c_4c", "card__4c", "_4c", "nothing", "#fallback"})
    EXPECT_FALSE(catalogue_.Paint(bad, glyphs_).has_value()) << bad;
  const render::Picture missing = catalogue_.PaintMissing(glyphs_);
  EXPECT_TRUE(HasInk(missing));
  EXPECT_GT(missing.border, 0) << "it fits any rectangle";
}

// Ink counted by colour: strongly red, green or blue, or near black.
struct Inks {
  int red = 0, green = 0, blue = 0, dark = 0;
};
Inks InksOf(const render::Picture& face) {
  Inks inks;
  for (std::uint32_t p : face.image.pixels) {
    if ((p >> 24) < 0xc0) continue;
    const int r = int(p >> 16) & 0xff, g = int(p >> 8) & 0xff, b = int(p) & 0xff;
    inks.red += r > 180 && g < 80 && b < 80;
    inks.green += g > 100 && r < 60 && b < 90;
    inks.blue += b > 180 && r < 60 && g < 120;
    inks.dark += r < 60 && g < 60 && b < 60;
  }
  return inks;
}

TEST_F(CatalogueTest, EachCardHasItsOwnFaceInItsSuitsColour) {
  // Per suit: the ink of the usual deck, then of the four-colour deck.
  struct Suit {
    const char* name;
    int Inks::*two;
    int Inks::*four;
  };
  const Suit suits[] = {{"PEN", &Inks::dark, &Inks::dark},
                        {"BELL", &Inks::dark, &Inks::green},
                        {"TILES", &Inks::red, &Inks::blue},
                        {"HEART", &Inks::red, &Inks::red}};
  for (bool four_colour : {false, true}) {
    std::set<std::vector<std::uint32_t>> faces;  // of this deck: spades and hearts look alike in both
    for (const std::string& name : Deck(four_colour)) {
      SCOPED_TRACE(name);
      const render::Picture face = *catalogue_.Paint(name, glyphs_);
      EXPECT_TRUE(faces.insert(face.image.pixels).second) << "the same face as another card of the deck";
      const Inks inks = InksOf(face);
      for (const Suit& suit : suits) {
        if (name.find(suit.name) == std::string::npos) continue;
        int Inks::*own = four_colour ? suit.four : suit.two;
        EXPECT_GT(inks.*own, 200);
        for (int Inks::*other : {&Inks::red, &Inks::green, &Inks::blue, &Inks::dark}) {
          if (other == own) continue;
          EXPECT_LT(inks.*other, 10);
        }
      }
    }
  }
}

// The pictures say how they stretch: plates keep a border, backgrounds are
// filled out to the screen's pixels once, solid pictures are marked so.
TEST_F(CatalogueTest, PicturesCarryHowTheyStretch) {
  struct Case {
    const char* name;
    int width, height;
    float density;
    bool nine_slice, opaque;
  } cases[] = {
      {"table_felt", 640, 360, 0.5f, false, true},  // smooth backgrounds: half a pixel per logical pixel
      {"menu_background", 640, 360, 0.5f, false, true},
      {"card_12_HEART", 150, 210, 1.5f, false, false},
      {"panel", 112, 112, 2, true, false},
      {"button_green", 128, 80, 2, true, false},
      {"", 64, 64, 2, true, false},
      {"wheel", 256, 256, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const render::Picture p = *catalogue_.Paint(c.name, glyphs_);
    EXPECT_EQ(p.image.width, c.width);
    EXPECT_EQ(p.image.height, c.height);
    EXPECT_FLOAT_EQ(p.density, c.density);
    EXPECT_EQ(p.border > 0, c.nine_slice);
    EXPECT_EQ(p.opaque, c.opaque);
  }
}

// Painted for an output of more pixels, a picture has them all, drawn at the
// same logical size; a backdrop takes the screen's shape (a past game's
// table in its frame keeps the 16:9 one).
TEST_F(CatalogueTest, PicturesHaveTheOutputsPixelsAndBackdropsTheScreensShape) {
  struct Case {
    const char* name;
    float resolution;
    engine::Vec2 screen;
    int width, height;
    float density;
  } cases[] = {
      {"table_felt", 1.5f, {1600, 720}, 1200, 540, 0.75f},
      {"menu_background", 0.5f, {1600, 720}, 400, 180, 0.25f},
      {"menu_background", 1, {1280, 800}, 640, 400, 0.5f},
      {"past_felt", 1.5f, {1600, 720}, 960, 540, 0.75f},
      {"panel", 1.5f, {1600, 720}, 168, 168, 3},
      {"wheel", 0.625f, {1280, 720}, 160, 160, 0.625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.resolution));
    const render::PictureTarget target(c.resolution, c.screen);
    const render::Picture p = *catalogue_.Paint(c.name, glyphs_);
    EXPECT_EQ(p.image.width, c.width);
    EXPECT_EQ(p.image.height, c.height);
    EXPECT_FLOAT_EQ(p.density, c.density);
  }
}

TEST_F(CatalogueTest, WordsOnPicturesComeFromTheGlyphMasks) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
  } cases[] = {
      {"card_12_HEART", {"Q"}},  // the corner index; the portrait has a crown
      {"card_10_PEN_4c", {"10"}},
      {"win", {"ឈ្នះ", "ឈ្នះ"}},  // a shadow and the word
      {"boom", {"BOOM!", "BOOM!"}},
      {"coin", {"៛"}},
      {"panel", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    glyphs_.asked.clear();
    ASSERT_TRUE(catalogue_.Paint(c.name, glyphs_).has_value());
    EXPECT_EQ(glyphs_.asked, c.words);
  }
}

// A word's ink, not its mask's box, is centred on the point asked for; a
// turned word is mirrored about it.
TEST(LetteringTest, InkIsCentredOnThePoint) {
  BlockGlyphs glyphs;
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned);
    render::Canvas canvas(100, 100);
    art::Letter(canvas, glyphs, "A", 20, true, 50, 50, render::Hex(0xffffff), turned);
    const render::ArgbImage image = canvas.ToArgb();
    int x0 = 100, x1 = -1, y0 = 100, y1 = -1;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        if (image.pixels[std::size_t(y * 100 + x)] >> 24) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    // The block is so many pixels of ink.
    EXPECT_EQ(x1 - x0 + 1, BlockGlyphs::InkWidth("A", 20));
    EXPECT_EQ(y1 - y0 + 1, 8);
    // Whole pixels: an odd width sits half a pixel off.
    EXPECT_NEAR(x0 + x1 + 1, 100, 1);
    EXPECT_EQ(y0 + y1 + 1, 100);
  }
}

}  // namespace
