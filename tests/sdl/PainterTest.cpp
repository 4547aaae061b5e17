#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextPainting.h"
#include "platform/sdl/art/Canvas.h"

namespace {

using sdl::PaintedSprite;
using sdl::PaintedText;
using sdl::TextOrder;

const std::vector<std::string> kSprites = {"table_felt", "card_12_HEART", "card_1_PEN",           "coin",
                                           "panel",      "wheel",         sdl::kPlainPanelSprite, "no such picture"};

std::vector<TextOrder> Texts() {
  return {{"\u179B\u17C1\u1784\u200B\u1798\u17D2\u178F\u1784\u1791\u17C0\u178F",
           40,
           true,
           engine::TextAlign::Center,
           {300, 80},
           1},
          {"1,000,000\u17DB", 28, false, engine::TextAlign::Right, {90, 40}, 1},
          {"one\ntwo", 20, false, engine::TextAlign::Left, {200, 60}, 2}};
}

void ExpectSame(const std::optional<PaintedSprite>& got, const std::optional<PaintedSprite>& want) {
  ASSERT_EQ(got.has_value(), want.has_value());
  if (!want) return;
  EXPECT_EQ(got->image.width, want->image.width);
  EXPECT_EQ(got->image.height, want->image.height);
  EXPECT_TRUE(got->image.pixels == want->image.pixels);
  EXPECT_EQ(got->border, want->border);
  EXPECT_EQ(got->density, want->density);
  EXPECT_EQ(got->opaque, want->opaque);
}

void ExpectSame(const PaintedText& got, const PaintedText& want) {
  EXPECT_EQ(got.lines, want.lines);
  EXPECT_EQ(got.fits, want.fits);
  EXPECT_EQ(got.image.width, want.image.width);
  EXPECT_EQ(got.image.height, want.image.height);
  EXPECT_TRUE(got.image.pixels == want.image.pixels);
}

class PainterTest : public ::testing::Test {
 protected:
  sdl::FontLibrary fonts_;
  sdl::Painter here_{fonts_, 0};
};

// Whatever thread paints it, and whether it was ordered, taken while being
// painted, still waiting in line or never ordered, a picture comes out the
// same, and so does a text.
TEST_F(PainterTest, OrderedWorkComesOutAsIfDoneHere) {
  sdl::Painter ahead(fonts_, 3);
  ahead.Request({kSprites, Texts()});
  ahead.Request({kSprites, Texts()});  // asking twice paints once
  for (const std::string& name : kSprites) {
    SCOPED_TRACE(name);
    ExpectSame(ahead.TakeSprite(name), here_.PaintSprite(name));
  }
  for (const TextOrder& order : Texts()) {
    SCOPED_TRACE(order.text);
    ExpectSame(ahead.TakeText(order), sdl::PaintText(fonts_, order));
  }
  ExpectSame(ahead.TakeSprite("card_13_BELL"), here_.PaintSprite("card_13_BELL"));
  EXPECT_FALSE(ahead.TakeSprite("no such picture").has_value());
}

TEST_F(PainterTest, TextsDroppedBeforeTheyAreDrawnAreRenderedAgainWhenAsked) {
  sdl::Painter ahead(fonts_, 2);
  ahead.Request({{}, Texts()});
  ahead.DropTexts();
  const TextOrder order = Texts()[1];
  ExpectSame(ahead.TakeText(order), sdl::PaintText(fonts_, order));
}

// Leaving while the painters are busy waits for them: nothing they hold
// (the fonts, the jobs) goes first.
TEST_F(PainterTest, LeavingWhileBusyWaitsForThePainters) {
  std::vector<std::string> deck;
  for (const char* suit : {"PEN", "BELL", "TILES", "HEART"})
    for (int value = 1; value <= 13; ++value) deck.push_back("card_" + std::to_string(value) + "_" + suit);
  std::optional<PaintedSprite> first;
  {
    sdl::Painter ahead(fonts_, 3);
    ahead.Request({deck, Texts()});
    first = ahead.TakeSprite(deck.front());
  }
  ExpectSame(first, here_.PaintSprite(deck.front()));
}

TEST(CanvasTest, ScaledUpPixelsAreInterpolatedBetweenTheirNeighbours) {
  sdl::art::Canvas canvas(2, 1);
  canvas.Fill(
      canvas.bounds(), [](float, float) { return -1.0f; }, sdl::art::Hex(0xff0000));
  canvas.Fill(
      canvas.bounds(), [](float x, float) { return 1.0f - x; }, sdl::art::Hex(0x0000ff));  // the right pixel
  const sdl::art::ArgbImage same = canvas.ToArgb();
  EXPECT_EQ(same.pixels, (std::vector<std::uint32_t>{0xffff0000, 0xff0000ff}));
  const sdl::art::ArgbImage twice = canvas.ToArgb(2);
  ASSERT_EQ(twice.width, 4);
  ASSERT_EQ(twice.height, 2);
  // Each new pixel's centre lies a quarter or three quarters of the way
  // between two old ones; past the outer centres the edge colour holds.
  const std::vector<std::uint32_t> row{0xffff0000, 0xffbf0040, 0xff4000bf, 0xff0000ff};
  for (int y = 0; y < 2; ++y)
    EXPECT_EQ(std::vector<std::uint32_t>(twice.pixels.begin() + y * 4, twice.pixels.begin() + y * 4 + 4), row);
}

}  // namespace
