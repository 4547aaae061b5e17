#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "rules/DealingOrders.h"
#include "rules/RulesCards.h"
#include "rules/SharedOpponentTable.h"
#include "rules/SplitHint.h"

namespace {

using rules::Hand;
using rules_test::HandOf;
using rules_test::SharedOpponentTable;
using rules_test::ValuesAt;

TEST(SplitHintTest, TheBestSplitOfAKnownHand) {
  const Hand hand = HandOf("6P 7T 5P 4P 1P");
  const rules::SplitHint hint = rules::ComputeSplitHint(SharedOpponentTable(), hand);
  ASSERT_GE(hint.best, 0);
  const rules::SplitHint::Split& best = hint.splits[hint.best];
  EXPECT_EQ(ValuesAt(hand, best.arrangement.downPositions), "6 7 4");
  EXPECT_EQ(ValuesAt(hand, best.arrangement.upPositions()), "5 1");
  EXPECT_NEAR(best.expectedWaters, 1.1479, 0.00005);
  // Splits that are not valid may score higher; they are never the best.
  for (const auto& s : hint.splits)
    if (s.arrangement.valid()) {
      EXPECT_LE(s.netWatersSum, best.netWatersSum) << ValuesAt(hand, s.arrangement.upPositions());
    }
  bool higher_invalid = false;
  for (const auto& s : hint.splits) higher_invalid |= !s.arrangement.valid() && s.netWatersSum > best.netWatersSum;
  EXPECT_TRUE(higher_invalid) << "this hand has an invalid split that would win more";
}

TEST(SplitHintTest, EachSplitCarriesItsOwnScoreAndFigure) {
  const Hand hand = HandOf("12P 12B 12T 11H 13H");
  const rules::SplitHint hint = rules::ComputeSplitHint(SharedOpponentTable(), hand);
  const rules::SplitTable splits = rules::PlayerSplits(hand);
  for (int i = 0; i < rules::kSplitCount; ++i) {
    EXPECT_EQ(hint.splits[i].arrangement, splits[i]) << i;
    EXPECT_DOUBLE_EQ(hint.splits[i].expectedWaters,
                     3.0 * double(hint.splits[i].netWatersSum) / double(rules::kUnseenDeals))
        << i;
  }
}

// The table's tally against the plain sum over every unseen hand, each over
// its dealing orders: the sums kept for single cards, pairs and triples, and
// their signs, add up to exactly what the hands do.
TEST(SplitHintTest, TheTableTalliesEveryUnseenHand) {
  const char* hands[] = {
      "6P 7T 5P 4P 1P",      // mostly one suit
      "7P 7B 7T 7H 2B",      // four of a kind: no four or three sevens left to deal
      "13P 12B 11T 13H 10P",  // faces and a ten
      "1H 2B 3T 4P 9H",      // every suit
  };
  for (const char* text : hands) {
    const Hand player = HandOf(text);
    rules::SeatTally<std::int64_t> expected;
    rules_test::EveryUnseenHand(player, [&](const Hand& opponent) {
      const rules::DealtSeats dealt = rules::EveryDealingOrder(opponent);
      for (int i = 0; i < dealt.count; ++i) expected.Add(dealt.shares[i].seat, dealt.shares[i].orders);
    });
    const auto unseen = SharedOpponentTable().Unseen(player);
    EXPECT_EQ(unseen.SeatCount(false) + unseen.SeatCount(true), rules::kUnseenDeals) << text;
    EXPECT_TRUE(unseen == expected) << text;
  }
}

TEST(SplitHintTest, AHandWithoutAValidSplitHasNoBest) {
  // 2 6 7 2 7: whichever two go up, the three left total less.
  const rules::SplitHint hint = rules::ComputeSplitHint(SharedOpponentTable(), HandOf("2P 6P 7P 2B 7B"));
  EXPECT_EQ(hint.best, -1);
  for (const auto& s : hint.splits) EXPECT_FALSE(s.arrangement.valid());
}

TEST(SplitHintTest, AHandOfTheDeckIsRequired) {
  const rules::OpponentTable& table = SharedOpponentTable();
  for (const char* text : {"6P 6P 5P 4P 1P", "0P 7T 5P 4P 1P", "6P 7T 5P 4P 14P"})
    EXPECT_THROW(rules::ComputeSplitHint(table, HandOf(text)), std::invalid_argument) << text;
  Hand bad_suit = HandOf("6P 7T 5P 4P 1P");
  bad_suit[2].cardType = static_cast<rules::CARDTYPE>(4);
  EXPECT_THROW(rules::ComputeSplitHint(table, bad_suit), std::invalid_argument);
}

}  // namespace
