#include <gtest/gtest.h>

#include "rules/OpponentArrangement.h"
#include "rules/RulesCards.h"

namespace {

using rules::Arrangement;
using rules::GroupScore;
using rules_test::HandOf;
using rules_test::Mixed;
using rules_test::ValuesAt;
using T = rules::CardScoreType;

TEST(OpponentArrangementTest, TheExampleHands) {
  struct Case {
    rules::Hand hand;
    const char* down;
    GroupScore down_score;
    const char* up;
    GroupScore up_score;
    bool boom;
  };
  const Case cases[] = {
      {Mixed({3, 9, 13, 6, 2}), "3 13 6", {T::NUM_9, 1}, "9 2", {T::NUM_1, 1}, false},
      {Mixed({1, 2, 3, 4, 5}), "1 3 5", {T::NUM_9, 1}, "2 4", {T::NUM_6, 1}, false},
      // The up group may be the stronger: the opponent keeps it so.
      {Mixed({9, 13, 1, 2, 3}), "1 2 3", {T::NUM_6, 1}, "9 13", {T::NUM_9, 1}, false},
      {Mixed({13, 13, 13, 12, 5}), "13 13 13", {T::SAM, 5}, "12 5", {T::NUM_5, 1}, false},
      {Mixed({11, 12, 13, 11, 4}), "11 12 13", {T::ONG3, 3}, "11 4", {T::NUM_4, 1}, false},
      {Mixed({7, 7, 7, 7, 2}), "7 7 7 7", {T::KARE, 10}, "2", {T::NUM_2, 3}, true},
      {Mixed({10, 10, 11, 12, 5}), "10 10 5", {T::NUM_5, 1}, "11 12", {T::NUM_0, 1}, false},
      // One suit: the suit rule's waters on both groups; two face cards up are points.
      {HandOf("2H 11P 3H 13P 4H"), "2 3 4", {T::NUM_9, 3}, "11 13", {T::NUM_0, 3}, false},
      // Both groups strong: a boom when opened.
      {HandOf("9P 10B 11T 4H 4P"), "9 10 11", {T::NUM_9, 1}, "4 4", {T::NUM_8, 1}, true},
      {HandOf("12P 12B 12T 4H 4P"), "12 12 12", {T::SAM, 5}, "4 4", {T::NUM_8, 1}, true},
      // Five face cards: the first three go down.
      {HandOf("13P 11B 12T 13H 11P"), "13 11 12", {T::ONG3, 3}, "13 11", {T::NUM_0, 1}, false},
  };
  for (const Case& c : cases) {
    const Arrangement a = rules::ArrangeOpponent(c.hand);
    const std::string label = ValuesAt(c.hand, rules::kWholeHand);
    EXPECT_EQ(ValuesAt(c.hand, a.downPositions), c.down) << label;
    EXPECT_EQ(ValuesAt(c.hand, a.upPositions()), c.up) << label;
    EXPECT_EQ(a.down, c.down_score) << label;
    EXPECT_EQ(a.up, c.up_score) << label;
    EXPECT_EQ(a.boom, c.boom) << label;
  }
}

TEST(OpponentArrangementTest, TheSearchesAnswerWithPositionsInDealingOrder) {
  struct Case {
    rules::Hand hand;
    rules::Positions four, three, faces, best_points;
  };
  const Case cases[] = {
      {Mixed({7, 2, 7, 7, 7}), 0b11101, 0, 0, 0b00111},
      {Mixed({4, 12, 4, 1, 4}), 0, 0b10101, 0, 0b01101},
      {Mixed({12, 2, 11, 13, 11}), 0, 0, 0b01101, 0b00011 | 0b00100},
      {Mixed({12, 2, 11, 5, 10}), 0, 0, 0, 0b01010 | 0b00001},
      // Totals of 9 from 1 3 5 and from 2 3 4: the first in lexicographic order.
      {Mixed({1, 2, 3, 4, 5}), 0, 0, 0, 0b10101},
      {Mixed({5, 4, 3, 2, 1}), 0, 0, 0, 0b10101},
  };
  for (const Case& c : cases) {
    const std::string label = ValuesAt(c.hand, rules::kWholeHand);
    EXPECT_EQ(rules::SameValue(c.hand, 4), c.four) << label;
    EXPECT_EQ(rules::SameValue(c.hand, 3), c.three) << label;
    EXPECT_EQ(rules::FirstThreeFaces(c.hand), c.faces) << label;
    EXPECT_EQ(rules::BestPointTriple(c.hand), c.best_points) << label;
  }
}

TEST(OpponentArrangementTest, SameValueTakesTheFirstValueHeldThatOften) {
  const rules::Hand two_pairs = Mixed({4, 9, 4, 9, 1});
  EXPECT_EQ(rules::SameValue(two_pairs, 2), 0b00101);
  EXPECT_EQ(rules::SameValue(two_pairs, 1), 0b10000);
  EXPECT_EQ(rules::SameValue(Mixed({6, 6, 6, 6, 6}), 5), rules::kWholeHand);
  EXPECT_EQ(rules::SameValue(Mixed({6, 6, 6, 6, 6}), 4), 0);
}

TEST(OpponentArrangementTest, TheDealingOrderDecidesBetweenEqualGroups) {
  // The same five cards in two orders: other tens and faces go down, and the
  // up group's points and suit follow.
  const Arrangement first = rules::ArrangeOpponent(HandOf("11P 12B 13T 11H 4H"));
  const Arrangement second = rules::ArrangeOpponent(HandOf("11H 4H 11P 12B 13T"));
  EXPECT_EQ(first.up, (GroupScore{T::NUM_4, 3}));
  EXPECT_EQ(second.up, (GroupScore{T::NUM_4, 1}));
  EXPECT_EQ(second.downPositions, 0b01101);
}

TEST(OpponentArrangementTest, AHandOfNoPointsPutsItsFirstThreeDown) {
  // Five tens: only a deck unlike the standard one deals this.
  const rules::Hand hand = Mixed({10, 10, 10, 10, 10});
  EXPECT_EQ(rules::BestPointTriple(hand), 0);
  const Arrangement a = rules::ArrangeOpponent(hand);
  EXPECT_EQ(a.downPositions, 0b00111);
  EXPECT_EQ(a.down, (GroupScore{T::NUM_0, 1}));
  EXPECT_EQ(a.up, (GroupScore{T::NUM_0, 1}));
}

}  // namespace
