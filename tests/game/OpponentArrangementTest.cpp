/*
 * Checks that an opponent seat passes on the arrangement the rules choose, using the same card
 * pointers it was dealt. Arrange puts a hand on a seat, runs its AI and returns the group from the
 * callback; the tests then compare that group and the seat's own records with the rules. They
 * cover chosen special hands, thousands of shuffled deals, and hands a normal deal would not give,
 * where the fixture's log must hold one line for each.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Player.h"
#include "game/StandardDeck.h"
#include "game/TestCards.h"
#include "rules/OpponentArrangement.h"
#include "rules/Shuffle.h"
#include "support/HeadlessTest.h"

namespace {

using game::Cards;
using game::Player;
using testing_support::Values;
using T = rules::CardScoreType;

// The choice itself is the rules' (tests/rules); here, how the seat hands it
// to the table: the cards it dealt, the records it sets, the callback.
class OpponentArrangementTest : public testing_support::HeadlessTest {
 protected:
  // Arranges `hand` on a fresh opponent seat; returns the down group given to
  // the callback, which must be called exactly once.
  Cards Arrange(Player& seat, const Cards& hand) {
    seat.pLAYERTYPE = rules::PLAYERTYPE::AI;
    seat.playerCardList = hand;
    int calls = 0;
    Cards down;
    // The callback writes to locals by reference, so AI must call it before returning; the count
    // is checked right after.
    seat.AI([&](const Cards& cards) {
      ++calls;
      down = cards;
    });
    EXPECT_EQ(calls, 1);
    return down;
  }
};

TEST_F(OpponentArrangementTest, TheSeatSetsItsSpecialGroupsAndLeavesThePointsToTheTable) {
  struct Case {
    std::initializer_list<int> hand;
    const char* down;
    T type;      // for the special groups, which the seat sets itself
    int waters;
    bool boom;
  };
  // In the first row 3, 13 and 6 make nine points, yet the seat's record is expected to stay at
  // NUM_0 with 0 waters, because the table scores such groups.
  const Case cases[] = {
      {{3, 9, 13, 6, 2}, "3 13 6", T::NUM_0, 0, false},
      {{13, 13, 13, 12, 5}, "13 13 13", T::SAM, 5, false},
      {{11, 12, 13, 11, 4}, "11 12 13", T::ONG3, 3, false},
      {{7, 7, 7, 7, 2}, "7 7 7 7", T::KARE, 10, true},
  };
  for (const Case& c : cases) {
    testing_support::TestCards cards;
    Player seat;
    const Cards hand = cards.Mixed(c.hand);
    const Cards down = Arrange(seat, hand);
    const std::string label = Values(hand);
    EXPECT_EQ(Values(down), c.down) << label;
    // Cards holds pointers, so this finds the same card objects, not just equal values.
    for (const rules::Card* card : down)
      EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end()) << label << ": the very cards dealt";
    // Relies on the enum's order, where NUM_0 comes before ONG3, SAM and KARE.
    if (c.type >= T::ONG3) {
      EXPECT_EQ(seat.PlayerDownData.cardList, down) << label << ": the seat keeps the very group it hands over";
    } else {
      EXPECT_TRUE(seat.PlayerDownData.cardList.empty()) << label << ": the point search leaves the group to the table";
    }
    EXPECT_EQ(seat.PlayerDownData.cardScoreType, c.type) << label;
    EXPECT_EQ(seat.PlayerDownData.waters, c.waters) << label;
    EXPECT_EQ(seat.IsBoom, c.boom) << label;
    // What the seat reports as left over must be the positions the rules did not send down, in the
    // same order: 9 and 2 for the first row.
    EXPECT_EQ(Values(seat.GetOtherCardData(down)), Values(game::CardsAt(hand, rules::Without(
                                                           rules::ArrangeOpponent(game::HandOf(hand)).downPositions))))
        << label;
  }
}

TEST_F(OpponentArrangementTest, EveryDealtHandGoesDownAsTheRulesSay) {
  const std::vector<rules::Card> deck = game::StandardDeck::Make();
  Cards all;
  // These pointers go into the deck vector, which must stay alive and unchanged while the hands
  // are in use.
  for (const rules::Card& c : deck) all.push_back(&c);
  // A fixed seed deals the same 3000 hands on each run, so a failure can be repeated.
  rules::SeededRandom random(20261222);
  for (int round = 0; round < 3000; ++round) {
    rules::Shuffle(all, random);
    const Cards hand(all.begin(), all.begin() + 5);
    Player seat;
    const Cards down = Arrange(seat, hand);
    const rules::Arrangement expected = rules::ArrangeOpponent(game::HandOf(hand));
    ASSERT_EQ(down, game::CardsAt(hand, expected.downPositions)) << Values(hand);
  }
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(OpponentArrangementTest, AHandOfNoPointsTakesTheFirstThreeAndSaysSo) {
  // Five tens: only a deck unlike the standard one deals this.
  testing_support::TestCards cards;
  Player seat;
  const Cards hand = cards.Mixed({10, 10, 10, 10, 10});
  const Cards down = Arrange(seat, hand);
  // All five values are equal, so only comparing pointers shows that the first three positions
  // were taken.
  EXPECT_EQ(down, (Cards{hand[0], hand[1], hand[2]}));
  ASSERT_EQ(log().lines().size(), 1u);
}

TEST_F(OpponentArrangementTest, AHandOfOtherThanFiveCardsGoesDownWholeAndSaysSo) {
  for (std::initializer_list<int> values : {std::initializer_list<int>{4, 9}, {1, 2, 3, 4, 5, 6}}) {
    testing_support::TestCards cards;
    Player seat;
    const Cards hand = cards.Mixed(values);
    EXPECT_EQ(Arrange(seat, hand), hand);
  }
  // The log is kept across both passes, so two lines mean one for each hand.
  EXPECT_EQ(log().lines().size(), 2u);
}

}  // namespace
