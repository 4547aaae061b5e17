#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/StandardDeck.h"

namespace {

TEST(StandardDeckTest, FiftyTwoDistinctCardsWithTheirPictures) {
  const std::vector<game::Card> deck = game::StandardDeck::Make();
  ASSERT_EQ(deck.size(), 52u);
  std::set<std::string> sprites;
  for (const game::Card& c : deck) {
    EXPECT_GE(c.value, 1);
    EXPECT_LE(c.value, 13);
    sprites.insert(c.sprite.name);
  }
  EXPECT_EQ(sprites.size(), 52u);
  EXPECT_TRUE(sprites.count("card_13_HEART"));
  EXPECT_TRUE(sprites.count("card_1_PEN"));
  EXPECT_EQ(deck.front().sprite.name, "card_1_PEN");
}

}  // namespace
