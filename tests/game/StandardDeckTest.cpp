/*
 * Checks that the standard deck has 52 different cards with values from 1 to 13, in a fixed order,
 * each with its own picture name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/StandardDeck.h"

namespace {

TEST(StandardDeckTest, FiftyTwoDistinctCardsWithTheirPictures) {
  const std::vector<rules::Card> deck = game::StandardDeck::Make();
  ASSERT_EQ(deck.size(), 52u);
  std::set<std::string> sprites;
  for (const rules::Card& c : deck) {
    EXPECT_GE(c.value, 1);
    EXPECT_LE(c.value, 13);
    sprites.insert(game::StandardDeck::SpriteName(c.cardType, c.value));
  }
  // The set drops repeated names, so 52 entries mean no two cards share one.
  EXPECT_EQ(sprites.size(), 52u);
  EXPECT_TRUE(sprites.count("card_13_HEART"));
  EXPECT_EQ(deck.front(), (rules::Card{rules::CARDTYPE::PEN, 1})) << "suit by suit, from the ace up";
  EXPECT_EQ(deck.back(), (rules::Card{rules::CARDTYPE::HEART, 13}));
}

}  // namespace
