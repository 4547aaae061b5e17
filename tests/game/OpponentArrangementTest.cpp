#include <gtest/gtest.h>

#include <random>

#include "game/Player.h"
#include "game/StandardDeck.h"
#include "game/TestCards.h"
#include "support/HeadlessTest.h"

namespace {

using game::Cards;
using game::CardScoreType;
using game::HandRules;
using game::Player;
using testing_support::Values;
using T = CardScoreType;

class OpponentArrangementTest : public testing_support::HeadlessTest {
 protected:
  // Arranges `hand` on a fresh opponent seat; returns the down group given to
  // the callback, which must be called exactly once.
  Cards Arrange(Player& seat, const Cards& hand) {
    seat.pLAYERTYPE = game::PLAYERTYPE::AI;
    seat.playerCardList = hand;
    int calls = 0;
    Cards down;
    seat.AI([&](const Cards& cards) {
      ++calls;
      down = cards;
    });
    EXPECT_EQ(calls, 1);
    return down;
  }
};

TEST_F(OpponentArrangementTest, TheExampleHands) {
  struct Case {
    std::initializer_list<int> hand;
    const char* down;
    T down_type;  // NUM_ types are the point total of the down group
    int down_waters;  // set by the seat for its special groups only
    bool boom;
    const char* up;
    T up_type;
  };
  const Case cases[] = {
      {{3, 9, 13, 6, 2}, "3 13 6", T::NUM_9, 0, false, "9 2", T::NUM_1},
      {{1, 2, 3, 4, 5}, "1 3 5", T::NUM_9, 0, false, "2 4", T::NUM_6},
      {{9, 13, 1, 2, 3}, "1 2 3", T::NUM_6, 0, false, "9 13", T::NUM_9},
      {{13, 13, 13, 12, 5}, "13 13 13", T::SAM, 5, false, "12 5", T::NUM_5},
      {{11, 12, 13, 11, 4}, "11 12 13", T::ONG3, 3, false, "11 4", T::NUM_4},
      {{7, 7, 7, 7, 2}, "7 7 7 7", T::KARE, 10, true, "2", T::NUM_2},
      {{10, 10, 11, 12, 5}, "10 10 5", T::NUM_5, 0, false, "11 12", T::NUM_0},
  };
  for (const Case& c : cases) {
    testing_support::TestCards cards;
    Player seat;
    const Cards hand = cards.Mixed(c.hand);
    const Cards down = Arrange(seat, hand);
    const std::string label = Values(hand);
    EXPECT_EQ(Values(down), c.down) << label;
    const bool special = c.down_type >= T::ONG3;
    if (special) {
      EXPECT_EQ(seat.PlayerDownData.cardList, down) << label << ": the seat keeps the very group it hands over";
      EXPECT_EQ(seat.PlayerDownData.cardScoreType, c.down_type) << label;
      EXPECT_EQ(seat.PlayerDownData.waters, c.down_waters) << label;
    } else {
      EXPECT_TRUE(seat.PlayerDownData.cardList.empty()) << label << ": the point search leaves the group to the table";
      EXPECT_EQ(game::PointType(HandRules::PlayerScore(down)), c.down_type) << label;
    }
    EXPECT_EQ(seat.IsBoom, c.boom) << label;
    const Cards up = seat.GetOtherCardData(down);
    EXPECT_EQ(Values(up), c.up) << label;
    EXPECT_EQ(game::PointType(HandRules::PlayerScore(up)), c.up_type) << label;
  }
}

// What the search must come to, written the plain way: the preference for
// four, three of a kind and three face cards, then among the ten subsets the
// first (in lexicographic order of hand positions) with the highest total.
Cards Reference(const Cards& hand) {
  for (int count : {4, 3}) {
    for (const game::Card* c : hand) {
      Cards same;
      for (const game::Card* o : hand)
        if (o->value == c->value) same.push_back(o);
      if (static_cast<int>(same.size()) == count) return same;
    }
  }
  Cards faces;
  for (const game::Card* c : hand)
    if (c->value > 10) faces.push_back(c);
  if (faces.size() >= 3) return Cards(faces.begin(), faces.begin() + 3);
  Cards best;
  int best_total = 0;
  for (std::size_t a = 0; a < hand.size(); ++a)
    for (std::size_t b = a + 1; b < hand.size(); ++b)
      for (std::size_t c = b + 1; c < hand.size(); ++c) {
        const Cards subset{hand[a], hand[b], hand[c]};
        if (HandRules::PlayerScore(subset) > best_total) {
          best_total = HandRules::PlayerScore(subset);
          best = subset;
        }
      }
  return best;
}

TEST_F(OpponentArrangementTest, EveryDealtHandComesToTheRequiredGroup) {
  const std::vector<game::Card> deck = game::StandardDeck::Make();
  Cards all;
  for (const game::Card& c : deck) all.push_back(&c);
  std::mt19937 rng(20261222);
  for (int round = 0; round < 3000; ++round) {
    std::shuffle(all.begin(), all.end(), rng);
    const Cards hand(all.begin(), all.begin() + 5);
    Player seat;
    const Cards down = Arrange(seat, hand);
    ASSERT_EQ(down, Reference(hand)) << Values(hand);
    if (!seat.Results.empty()) {
      ASSERT_EQ(seat.Results.size(), 51u) << "a point search lists 51 candidates";
    }
  }
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(OpponentArrangementTest, AHandOfNoPointsTakesTheFirstCandidateAndSaysSo) {
  // Five tens: only a deck unlike the standard one deals this.
  testing_support::TestCards cards;
  Player seat;
  const Cards hand = cards.Mixed({10, 10, 10, 10, 10});
  const Cards down = Arrange(seat, hand);
  EXPECT_EQ(down, (Cards{hand[0], hand[1], hand[2]}));
  ASSERT_EQ(log().lines().size(), 1u);
}

TEST_F(OpponentArrangementTest, AShortHandGoesDownWholeWithoutReadingPastIt) {
  testing_support::TestCards cards;
  Player seat;
  const Cards hand = cards.Mixed({4, 9});
  EXPECT_EQ(Arrange(seat, hand), hand);
  EXPECT_EQ(log().lines().size(), 1u);
}

}  // namespace
