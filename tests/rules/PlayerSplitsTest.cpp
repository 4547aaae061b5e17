/*
 * Checks the ways a player can lay two of five cards up and three down. ScoreSplit scores one such
 * choice, PlayerSplits fills a table with the ten of them in the order of kUpPairs, and BestSplit
 * picks an index from that table by a key the caller supplies. Validity belongs to the scored
 * split, so invalid splits stay in the table and are passed over only when choosing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/PlayerSplits.h"
#include "rules/RulesCards.h"
#include "rules/Settlement.h"

namespace {

using rules::Arrangement;
using rules::GroupScore;
using rules_test::HandOf;
using rules_test::Mixed;
using T = rules::CardScoreType;

TEST(PlayerSplitsTest, ASplitIsScoredAsTheTableScoresThePlayer) {
  struct Case {
    rules::Hand hand;
    // Hand positions, counted from 0, of the two cards that go up; the other three go down.
    int first_up, second_up;
    GroupScore down, up;
    bool valid, boom;
  };
  const Case cases[] = {
      {Mixed({1, 2, 3, 4, 5}), 3, 4, {T::NUM_6, 1}, {T::NUM_9, 1}, false, false},
      {HandOf("13P 13B 13T 12H 5P"), 3, 4, {T::SAM, 5}, {T::NUM_5, 1}, true, false},
      // Two face cards up are ONG3 for the player, stronger than a point total.
      {HandOf("11P 12B 4T 13H 9P"), 0, 1, {T::NUM_3, 1}, {T::ONG3, 3}, false, false},
      {HandOf("12P 12B 12T 11H 13H"), 3, 4, {T::SAM, 5}, {T::ONG3, 3}, true, true},
      // Four of a kind: three of them down are SAM.
      {HandOf("7P 7B 7T 7H 2B"), 0, 4, {T::SAM, 5}, {T::NUM_9, 1}, true, true},
      {HandOf("7P 7B 7T 7H 2B"), 0, 1, {T::NUM_6, 1}, {T::NUM_4, 1}, true, false},
      {HandOf("2H 3H 4H 5P 3P"), 3, 4, {T::NUM_9, 3}, {T::NUM_8, 3}, true, true},
      {HandOf("10P 10B 10T 1H 2H"), 3, 4, {T::SAM, 5}, {T::NUM_3, 3}, true, false},
      {HandOf("10P 10B 10T 1H 2H"), 0, 3, {T::NUM_2, 1}, {T::NUM_1, 1}, true, false},
  };
  for (const Case& c : cases) {
    // A set of positions has one bit per card, so positions 3 and 4 make 0b11000.
    const rules::Positions up = rules::At(c.first_up) | rules::At(c.second_up);
    const Arrangement a = rules::ScoreSplit(c.hand, up);
    const std::string label = rules_test::ValuesAt(c.hand, rules::kWholeHand) + " up " + rules_test::PositionsText(up);
    EXPECT_EQ(a.upPositions(), up) << label;
    EXPECT_EQ(a.down, c.down) << label;
    EXPECT_EQ(a.up, c.up) << label;
    EXPECT_EQ(a.valid(), c.valid) << label;
    EXPECT_EQ(a.boom, c.boom) << label;
  }
}

// The order is part of the contract, because an index into the split table also selects the up
// pair in kUpPairs.
TEST(PlayerSplitsTest, TheTableHoldsTheTenSplitsInOrder) {
  const rules::Hand hand = HandOf("9P 12B 9T 4H 11P");
  const rules::SplitTable splits = rules::PlayerSplits(hand);
  int i = 0;
  for (int first = 0; first < rules::kHandSize; ++first)
    for (int second = first + 1; second < rules::kHandSize; ++second, ++i) {
      // Stops the test before an index past the end is read.
      ASSERT_LT(i, rules::kSplitCount);
      EXPECT_EQ(rules::kUpPairs[i], rules::At(first) | rules::At(second)) << i;
      EXPECT_EQ(splits[i], rules::ScoreSplit(hand, rules::kUpPairs[i])) << i;
    }
  EXPECT_EQ(i, rules::kSplitCount);

  // The last value has two bits set, but one lies beyond the fifth card, so counting bits alone
  // would not reject it.
  for (rules::Positions not_two : {0b00000, 0b00001, 0b00111, 0b11111, 0b100001})
    EXPECT_THROW(rules::ScoreSplit(hand, static_cast<rules::Positions>(not_two)), std::invalid_argument) << not_two;
}

TEST(PlayerSplitsTest, TheBestSplitIsTheFirstValidOneWithTheHighestKey) {
  // 1 2 3 4 5: 2 5 up and 3 4 up both put NUM_7 over a valid NUM_8 down.
  const rules::SplitTable splits = rules::PlayerSplits(Mixed({1, 2, 3, 4, 5}));
  // Putting 4 5 up would give NUM_9, but over 1 2 3 = NUM_6 it is invalid and skipped. The tie at
  // NUM_7 lies between indexes 6 and 7, and the lower one wins.
  const int strongest_up = rules::BestSplit(splits, [](const Arrangement& a) { return a.up.cardScoreType; });
  EXPECT_EQ(strongest_up, 6);
  EXPECT_EQ(rules::kUpPairs[6], rules::At(1) | rules::At(4));

  // As the hint would: the most waters against a known opponent.
  const rules::SeatScore opponent{{T::NUM_7, 1}, {T::NUM_6, 3}, false};
  // Here 2 5 up earns 2: NUM_8 beats NUM_7 down for 1, and NUM_7 beats NUM_6 up for 1.
  const int most = rules::BestSplit(splits, [&](const Arrangement& a) { return rules::NetWaters(a, opponent); });
  ASSERT_GE(most, 0);
  for (const Arrangement& a : splits) {
    if (a.valid()) {
      EXPECT_LE(rules::NetWaters(a, opponent), rules::NetWaters(splits[most], opponent));
    }
  }

  // No split here is valid, so the answer is -1, which a caller must rule out before using it as
  // an index.
  rules::SplitTable none{};
  for (Arrangement& a : none) a.up.cardScoreType = T::NUM_1;
  EXPECT_EQ(rules::BestSplit(none, [](const Arrangement&) { return 0; }), -1);
}

}  // namespace
