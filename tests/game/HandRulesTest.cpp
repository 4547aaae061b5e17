/*
 * Pins down how a card group is scored and how two groups compare. The first test runs a table of
 * hands through the separate calls for type, points and waters, then through the one call that
 * fills a PlayerData, so both ways must give the same answer. The later tests take single
 * predicates to their edges, then check the boom pair, the order two groups must keep, and the
 * waters won or lost. Cards come from a TestCards made inside the test, so no state passes between
 * tests.
 */
#include <gtest/gtest.h>


#include "game/HandRules.h"
#include "game/TestCards.h"

namespace {

using game::Cards;
using game::CardScoreType;
using game::CARDTYPE;
using game::HandRules;
using T = CardScoreType;

TEST(HandRulesTest, ScoresAGroupOfThePlayersSeat) {
  // Points are the last digit of the sum, with 10 and face cards counting nothing: 7+8+9 = 24
  // gives 4, and four sevens make 28, so 8. Waters are 5 for SAM and 3 for ONG3 in any suits; a
  // NUM group has 3 in one suit and 1 in mixed suits.
  struct Case {
    const char* what;
    std::initializer_list<int> values;
    bool one_suit;
    T type;
    int points;
    int waters;
  };
  const Case cases[] = {
      {"7 8 9 mixed", {7, 8, 9}, false, T::NUM_4, 4, 1},
      {"7 8 9 one suit", {7, 8, 9}, true, T::NUM_4, 4, 3},
      {"10 and a face card count nothing", {10, 12, 5}, false, T::NUM_5, 5, 1},
      {"three face cards", {11, 12, 13}, false, T::ONG3, 0, 3},
      {"three face cards, one suit", {11, 12, 13}, true, T::ONG3, 0, 3},
      {"three kings are SAM before ONG3", {13, 13, 13}, false, T::SAM, 0, 5},
      {"three tens", {10, 10, 10}, false, T::SAM, 0, 5},
      {"three fives", {5, 5, 5}, false, T::SAM, 5, 5},
      {"two face cards as an up group", {11, 13}, false, T::ONG3, 0, 3},
      {"two fives are ten points", {5, 5}, false, T::NUM_0, 0, 1},
      {"two fives one suit", {5, 5}, true, T::NUM_0, 0, 3},
      {"a face card and a ten", {10, 11}, false, T::NUM_0, 0, 1},
      {"nine points", {4, 5}, false, T::NUM_9, 9, 1},
      {"four of one value is not SAM", {7, 7, 7, 7}, false, T::NUM_8, 8, 1},
      {"the empty group", {}, false, T::ONG3, 0, 3},
  };
  for (const Case& c : cases) {
    testing_support::TestCards cards;
    const Cards group = c.one_suit ? cards.Suited(c.values) : cards.Mixed(c.values);
    EXPECT_EQ(HandRules::GetCardScoreType(group), c.type) << c.what;
    EXPECT_EQ(HandRules::PlayerScore(group), c.points) << c.what;
    EXPECT_EQ(HandRules::PlayerGroupWaters(HandRules::GetCardScoreType(group), group), c.waters) << c.what;
    // The record starts with 0 waters, which no row expects, so a call that left it untouched
    // would fail.
    game::PlayerData data{T::NUM_0, 0, group};
    HandRules::ScorePlayerGroup(data);
    EXPECT_EQ(data.cardScoreType, c.type) << c.what;
    EXPECT_EQ(data.waters, c.waters) << c.what;
  }
}

// A group gets 3 unless some card differs in suit from the first, so no cards and one card both
// pass, and a single PEN after two BELLs brings it down to 1.
TEST(HandRulesTest, TheSuitRuleComparesWithTheFirstCard) {
  testing_support::TestCards cards;
  EXPECT_EQ(HandRules::PlayerWater({}), 3);
  EXPECT_EQ(HandRules::PlayerWater({cards.Make(4, CARDTYPE::BELL)}), 3) << "one card always shares its suit";
  EXPECT_EQ(HandRules::PlayerWater({cards.Make(4, CARDTYPE::BELL), cards.Make(9, CARDTYPE::BELL)}), 3);
  EXPECT_EQ(HandRules::PlayerWater({cards.Make(4, CARDTYPE::BELL), cards.Make(9, CARDTYPE::BELL),
                                    cards.Make(1, CARDTYPE::PEN)}),
            1);
}

// The three equal cards may lie anywhere and other cards do not matter: 2 9 2 2 passes, while a
// fourth 2 in place of the 9 fails.
TEST(HandRulesTest, ThreeOfAKindNeedsExactlyThree) {
  testing_support::TestCards cards;
  EXPECT_TRUE(HandRules::IsCardSAM(cards.Mixed({2, 9, 2, 2})));
  EXPECT_TRUE(HandRules::IsCardSAM(cards.Mixed({1, 1, 1, 4, 4})));
  EXPECT_FALSE(HandRules::IsCardSAM(cards.Mixed({2, 2, 2, 2})));
  EXPECT_FALSE(HandRules::IsCardSAM(cards.Mixed({3, 3})));
  EXPECT_FALSE(HandRules::IsCardSAM({}));
}

TEST(HandRulesTest, FaceCardsOnlyIgnoresTheGroupSize) {
  testing_support::TestCards cards;
  EXPECT_TRUE(HandRules::IsCardOng3(cards.Mixed({11, 12})));
  EXPECT_TRUE(HandRules::IsCardOng3(cards.Mixed({13, 12, 11, 11})));
  EXPECT_TRUE(HandRules::IsCardOng3({}));
  EXPECT_FALSE(HandRules::IsCardOng3(cards.Mixed({11, 10, 12}))) << "10 is not a face card";
}

TEST(HandRulesTest, BoomValidityAndComparison) {
  struct Boom {
    T down, up;
    bool boom;
  };
  // The order matters, down group first. NUM_8 on both sides is enough, NUM_7 on either side is
  // not, and a KARE down with NUM_9 up is no boom.
  for (Boom c : {Boom{T::SAM, T::NUM_8, true}, Boom{T::ONG3, T::ONG3, true}, Boom{T::NUM_8, T::NUM_8, true},
                 Boom{T::NUM_9, T::NUM_7, false}, Boom{T::KARE, T::NUM_9, false}, Boom{T::NUM_7, T::SAM, false}})
    EXPECT_EQ(HandRules::IsBoomPair(c.down, c.up), c.boom) << ToString(c.down) << "/" << ToString(c.up);

  // The first group must be at least as strong as the second; equal types are allowed.
  EXPECT_FALSE(HandRules::IsValidArrangement(T::NUM_3, T::NUM_7));
  EXPECT_TRUE(HandRules::IsValidArrangement(T::NUM_3, T::NUM_3));
  EXPECT_TRUE(HandRules::IsValidArrangement(T::SAM, T::ONG3));

  struct Versus {
    T player;
    int player_waters;
    T opponent;
    int opponent_waters;
    int result;
  };
  // The result is seen from the player's side and takes the winner's waters: SAM with 5 against
  // KARE with 10 gives -10. Equal types give 0, even with 3 waters against 1.
  for (Versus c : {Versus{T::ONG3, 3, T::NUM_9, 1, 3}, Versus{T::SAM, 5, T::KARE, 10, -10},
                   Versus{T::NUM_5, 3, T::NUM_5, 1, 0}, Versus{T::NUM_2, 1, T::NUM_6, 3, -3}}) {
    const game::PlayerData p{c.player, c.player_waters, {}};
    const game::PlayerData o{c.opponent, c.opponent_waters, {}};
    EXPECT_EQ(HandRules::CompareGroups(p, o), c.result) << ToString(c.player) << " vs " << ToString(c.opponent);
  }
}

}  // namespace
