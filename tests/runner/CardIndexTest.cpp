#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/CardArt.h"
#include "support/GamePictures.h"
#include "platform/sdl/FontLibrary.h"
#include "screens/GamePlayLayout.h"

namespace {

// Ink is what is printed on the card: anything clearly darker or more
// coloured than its white face and its grey edge.
bool Ink(std::uint32_t argb) {
  if ((argb >> 24) < 0xc0) return false;
  const int r = int(argb >> 16) & 0xff, g = int(argb >> 8) & 0xff, b = int(argb) & 0xff;
  return std::min({r, g, b}) < 150;
}

// The height, in the picture's pixels, of the value printed in the top left
// corner: the first run of rows with ink there, from the top.
int IndexHeight(const render::Picture& face) {
  const int w = face.image.width;
  int first = -1, last = -1;
  for (int y = 4; y < face.image.height / 2; ++y) {
    bool ink = false;
    for (int x = 4; x < w * 3 / 5; ++x) ink |= Ink(face.image.pixels[std::size_t(y * w + x)]);
    if (ink && first < 0) first = y;
    if (ink) last = y;
    if (!ink && first >= 0) break;
  }
  return first < 0 ? 0 : last - first + 1;
}

// On the smallest card the table lays out, the value in every card's corner
// stands at least 20 logical pixels high, in both decks.
TEST(CardIndexTest, EveryCornerIndexIsReadableOnTheSmallestCard) {
  namespace L = screens::gameplay;
  const float smallest = std::min(L::kPlayerSeat.card.x, L::kOpponentSeat.card.x);
  sdl::FontLibrary fonts;
  for (const std::string& name : art::CardFaceNames()) {
    SCOPED_TRACE(name);
    const std::optional<render::Picture> face = testing_support::GamePictures().Paint(name, fonts);
    ASSERT_TRUE(face.has_value());
    const float logical = float(IndexHeight(*face)) * smallest / float(face->image.width);
    EXPECT_GE(logical, 20.0f);
    EXPECT_LT(logical, 30.0f) << "the index alone, not the suit under it";
  }
}

}  // namespace
