#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextPainting.h"
#include "support/TestPictures.h"

namespace {

using render::Picture;
using sdl::PaintedText;
using sdl::TextOrder;

// The empty name: an image without a picture.
const std::vector<std::string> kSprites = {"backdrop", "paper", "word_A", "word_\u17DB",
                                           "disc",     "white", "",       "no such picture"};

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

void ExpectSame(const std::optional<Picture>& got, const std::optional<Picture>& want) {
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
  const render::PictureProvider& pictures_ = testing_support::Pictures();
  sdl::FontLibrary fonts_;
  sdl::Painter here_{fonts_, pictures_, 0};
};

// Whatever thread paints it, and whether it was ordered, taken while being
// painted, still waiting in line or never ordered, a picture comes out the
// same, and so does a text.
TEST_F(PainterTest, OrderedWorkComesOutAsIfDoneHere) {
  sdl::Painter ahead(fonts_, pictures_, 3);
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
  ExpectSame(ahead.TakeSprite("word_never ordered"), here_.PaintSprite("word_never ordered"));
  EXPECT_FALSE(ahead.TakeSprite("no such picture").has_value());
}

TEST_F(PainterTest, TextsDroppedBeforeTheyAreDrawnAreRenderedAgainWhenAsked) {
  sdl::Painter ahead(fonts_, pictures_, 2);
  ahead.Request({{}, Texts()});
  ahead.DropTexts();
  const TextOrder order = Texts()[1];
  ExpectSame(ahead.TakeText(order), sdl::PaintText(fonts_, order));
}

// Leaving while the painters are busy waits for them: nothing they hold
// (the fonts, the jobs) goes first.
TEST_F(PainterTest, LeavingWhileBusyWaitsForThePainters) {
  std::vector<std::string> many{"backdrop"};
  for (int i = 1; i < 52; ++i) many.push_back("word_" + std::to_string(i));
  std::optional<Picture> first;
  {
    sdl::Painter ahead(fonts_, pictures_, 3);
    ahead.Request({many, Texts()});
    first = ahead.TakeSprite(many.front());
  }
  ExpectSame(first, here_.PaintSprite(many.front()));
}

}  // namespace
