#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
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
  const sdl::PictureOutput kScale{1.5f};
  sdl::Painter ahead(fonts_, pictures_, 3);
  ahead.Request({kSprites, kScale, Texts()});
  ahead.Request({kSprites, kScale, Texts()});  // asking twice paints once
  for (const std::string& name : kSprites) {
    SCOPED_TRACE(name);
    ExpectSame(ahead.TakeSprite(name, kScale), here_.PaintSprite(name, kScale));
  }
  for (const TextOrder& order : Texts()) {
    SCOPED_TRACE(order.text);
    ExpectSame(ahead.TakeText(order), sdl::PaintText(fonts_, order));
  }
  ExpectSame(ahead.TakeSprite("word_never ordered", kScale), here_.PaintSprite("word_never ordered", kScale));
  EXPECT_FALSE(ahead.TakeSprite("no such picture", kScale).has_value());
}

// A picture is painted with the output's pixels: ordered for one scale, it
// is not what another scale takes.
TEST_F(PainterTest, PicturesArePaintedAtTheScaleAskedFor) {
  const std::string name = kSprites.front();
  sdl::Painter ahead(fonts_, pictures_, 2);
  ahead.Request({{name}, {2}, {}});
  const std::optional<Picture> one = ahead.TakeSprite(name, {1}), two = ahead.TakeSprite(name, {2});
  ASSERT_TRUE(one && two);
  ExpectSame(one, here_.PaintSprite(name, {1}));
  EXPECT_EQ(two->image.width, 2 * one->image.width);
  EXPECT_EQ(two->image.height, 2 * one->image.height);
  EXPECT_FLOAT_EQ(two->density, 2 * one->density) << "drawn at the same logical size";
  EXPECT_FLOAT_EQ(two->border, 2 * one->border);
}

// What is ordered is done once its painters are through with it, and
// taking it then gives what painting it here gives; what was never ordered
// keeps nothing waiting.
TEST_F(PainterTest, OrderedWorkIsDoneOnceItsPaintersAreThrough) {
  std::vector<std::string> many{"backdrop"};
  for (int i = 1; i < 52; ++i) many.push_back("word_" + std::to_string(i));
  const sdl::PaintOrders orders{many, {}, Texts()};
  sdl::Painter ahead(fonts_, pictures_, 2);
  EXPECT_TRUE(ahead.Done(orders)) << "nothing ordered yet";
  ahead.Request(orders);
  EXPECT_FALSE(ahead.Done(orders)) << "fifty pictures painted at once";
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ahead.Done(orders) && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  ASSERT_TRUE(ahead.Done(orders));
  ExpectSame(ahead.TakeSprite(many.back(), {}), here_.PaintSprite(many.back(), {}));
  ExpectSame(ahead.TakeText(Texts()[0]), sdl::PaintText(fonts_, Texts()[0]));
}

TEST_F(PainterTest, TextsDroppedBeforeTheyAreDrawnAreRenderedAgainWhenAsked) {
  sdl::Painter ahead(fonts_, pictures_, 2);
  ahead.Request({{}, {}, Texts()});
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
    ahead.Request({many, {}, Texts()});
    first = ahead.TakeSprite(many.front(), {});
  }
  ExpectSame(first, here_.PaintSprite(many.front(), {}));
}

}  // namespace
