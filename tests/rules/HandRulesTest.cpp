/*
 * Checks how HandRules turns a group of cards into a type, a last-digit point total and waters,
 * and how two finished groups are then compared. Groups are built from bare values or from short
 * card texts, so a case shows just what the rule depends on. The player's path tries SAM, then
 * ONG3, then points, while the path for an opponent's ordinary group goes straight to points and
 * suit. The last tests need no cards: they work on types and waters alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "rules/HandRules.h"
#include "rules/RulesCards.h"

namespace {

using rules::Card;
using rules::CARDTYPE;
using rules::HandRules;
using T = rules::CardScoreType;

// With one_suit false the suits cycle through the four, so two to four cards are mixed, while a
// single card still counts as one suit.
std::vector<Card> Group(std::initializer_list<int> values, bool one_suit) {
  std::vector<Card> out;
  int i = 0;
  for (int v : values) out.push_back({one_suit ? CARDTYPE::HEART : static_cast<CARDTYPE>(i++ % 4), v});
  return out;
}

// Type and points are checked apart because they are independent: three fives are SAM, yet their
// points are 15 % 10 = 5. Negative sums wrap upwards: -3 + 1 = -2 gives 8, not -2.
TEST(HandRulesTest, ScoresAGroupOfThePlayersSeat) {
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
      {"a value below 1 keeps the last digit", {-3, 1}, false, T::NUM_8, 8, 1},
  };
  for (const Case& c : cases) {
    const std::vector<Card> group = Group(c.values, c.one_suit);
    EXPECT_EQ(HandRules::GetCardScoreType(group), c.type) << c.what;
    EXPECT_EQ(HandRules::PlayerScore(group), c.points) << c.what;
    EXPECT_EQ(HandRules::PlayerGroup(group), (rules::GroupScore{c.type, c.waters})) << c.what;
    // The same group held by pointer, as the table holds its cards.
    std::vector<const Card*> pointers;
    // The loop must bind by reference: a pointer to a copied card would dangle once its turn of
    // the loop ends.
    for (const Card& card : group) pointers.push_back(&card);
    EXPECT_EQ(HandRules::PlayerGroup(pointers), (rules::GroupScore{c.type, c.waters})) << c.what;
  }
}

// Two kinds of group the player would score higher stay at points here: 11 13 is NUM_0, and one
// suit raises only its waters, from 1 to 3.
TEST(HandRulesTest, AnOpponentsOrdinaryGroupIsItsPointsAndTheSuitRule) {
  EXPECT_EQ(HandRules::PointGroup(Group({11, 13}, true)), (rules::GroupScore{T::NUM_0, 3})) << "never ONG3";
  EXPECT_EQ(HandRules::PointGroup(Group({11, 13}, false)), (rules::GroupScore{T::NUM_0, 1}));
  EXPECT_EQ(HandRules::PointGroup(Group({13, 13, 13}, false)), (rules::GroupScore{T::NUM_0, 1})) << "never SAM";
  EXPECT_EQ(HandRules::PointGroup(Group({2}, false)), (rules::GroupScore{T::NUM_2, 3})) << "one card shares its suit";
}

TEST(HandRulesTest, TheSuitRuleComparesWithTheFirstCard) {
  EXPECT_EQ(HandRules::PlayerWater(std::vector<Card>{}), 3);
  EXPECT_EQ(HandRules::PlayerWater(rules_test::Cards("4B")), 3) << "one card always shares its suit";
  EXPECT_EQ(HandRules::PlayerWater(rules_test::Cards("4B 9B")), 3);
  EXPECT_EQ(HandRules::PlayerWater(rules_test::Cards("4B 9B 1P")), 1);
  // The last card matches the first, but the middle one does not, so a check of the two ends alone
  // would wrongly give 3.
  EXPECT_EQ(HandRules::PlayerWater(rules_test::Cards("4B 9P 1B")), 1);
}

// Exactly three refers to how often one value occurs, not to the group's size, so 2 9 2 2 passes
// and 2 2 2 2 fails. The face card test asks only that no card is 10 or less, which is why an
// empty group passes it.
TEST(HandRulesTest, ThreeOfAKindNeedsExactlyThreeAndFaceCardsIgnoreTheSize) {
  EXPECT_TRUE(HandRules::IsCardSAM(Group({2, 9, 2, 2}, false)));
  EXPECT_TRUE(HandRules::IsCardSAM(Group({1, 1, 1, 4, 4}, false)));
  EXPECT_FALSE(HandRules::IsCardSAM(Group({2, 2, 2, 2}, false)));
  EXPECT_FALSE(HandRules::IsCardSAM(Group({3, 3}, false)));
  EXPECT_FALSE(HandRules::IsCardSAM(std::vector<Card>{}));

  EXPECT_TRUE(HandRules::IsCardOng3(Group({11, 12}, false)));
  EXPECT_TRUE(HandRules::IsCardOng3(Group({13, 12, 11, 11}, false)));
  EXPECT_TRUE(HandRules::IsCardOng3(std::vector<Card>{}));
  EXPECT_FALSE(HandRules::IsCardOng3(Group({11, 10, 12}, false))) << "10 is not a face card";
}

// A boom pair needs both types between NUM_8 and SAM. KARE ranks above that range, so KARE over
// NUM_9 is not a boom by this test.
TEST(HandRulesTest, BoomValidityAndComparison) {
  struct Boom {
    T down, up;
    bool boom;
  };
  for (Boom c : {Boom{T::SAM, T::NUM_8, true}, Boom{T::ONG3, T::ONG3, true}, Boom{T::NUM_8, T::NUM_8, true},
                 Boom{T::NUM_9, T::NUM_7, false}, Boom{T::KARE, T::NUM_9, false}, Boom{T::NUM_7, T::SAM, false}})
    EXPECT_EQ(HandRules::IsBoomPair(c.down, c.up), c.boom) << ToString(c.down) << "/" << ToString(c.up);

  // The down group comes first and must not be weaker than the up group; equal types are allowed.
  EXPECT_FALSE(HandRules::IsValidArrangement(T::NUM_3, T::NUM_7));
  EXPECT_TRUE(HandRules::IsValidArrangement(T::NUM_3, T::NUM_3));
  EXPECT_TRUE(HandRules::IsValidArrangement(T::SAM, T::ONG3));

  // The result is the stronger group's waters, signed from the player's side: SAM with 5 against
  // KARE with 10 gives -10, and equal types give 0 even when the waters differ.
  struct Versus {
    T player;
    int player_waters;
    T opponent;
    int opponent_waters;
    int result;
  };
  for (Versus c : {Versus{T::ONG3, 3, T::NUM_9, 1, 3}, Versus{T::SAM, 5, T::KARE, 10, -10},
                   Versus{T::NUM_5, 3, T::NUM_5, 1, 0}, Versus{T::NUM_2, 1, T::NUM_6, 3, -3}})
    EXPECT_EQ(HandRules::CompareGroups({c.player, c.player_waters}, {c.opponent, c.opponent_waters}), c.result)
        << ToString(c.player) << " vs " << ToString(c.opponent);
}

TEST(HandRulesTest, PointTypesAndNames) {
  EXPECT_EQ(rules::PointType(0), T::NUM_0);
  EXPECT_EQ(rules::PointType(9), T::NUM_9);
  // Points must already be reduced to one digit, since 10 is rejected, not wrapped to 0.
  EXPECT_THROW(rules::PointType(10), std::out_of_range);
  EXPECT_THROW(rules::PointType(-1), std::out_of_range);
  EXPECT_EQ(rules::ToString(T::ONG3), "ONG3");
  // A number that names no type still yields text, so printing a bad type does not throw.
  EXPECT_EQ(rules::ToString(static_cast<T>(14)), "UNKNOWN");
  EXPECT_EQ(rules::ToString(CARDTYPE::TILES), "TILES");
}

}  // namespace
