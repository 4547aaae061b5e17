#pragma once

#include <array>
#include <cstdint>

#include "rules/DealingOrders.h"
#include "rules/GroupScore.h"
#include "rules/Hand.h"
#include "rules/OpponentTable.h"
#include "rules/PlayerSplits.h"

namespace rules {

// The player's ten splits, each with the net waters it can expect against
// the three opponents, exactly: each opponent's hand is equally likely to be
// any five of the 47 cards the player does not hold, dealt in any of its 120
// orders, and arranged by ArrangeOpponent.
//
// The three opponents' hands are not independent (they share one deck), but
// an expectation is linear: the expected sum over the three is the sum of
// their expectations, and each opponent alone sees the same uniform choice of
// five unseen cards in a uniform order. So the figure is three times the mean
// over one opponent's kUnseenHands * 120 hands and orders, kept as an
// integer sum and divided once.
struct SplitHint {
  struct Split {
    Arrangement arrangement;        // scored as the table scores the player; valid() says if it may be played
    std::int64_t netWatersSum = 0;  // against one opponent, over every unseen hand and dealing order
    double expectedWaters = 0;      // against the three opponents together
  };
  Hand hand{};                              // the player's cards, in dealing order
  std::array<Split, kSplitCount> splits{};  // in the order of kUpPairs
  // The valid split with the highest expectation (the first of equal ones);
  // -1 when no split is valid.
  int best = -1;
};

// The hands and orders a sum runs over.
inline constexpr std::int64_t kUnseenDeals = kUnseenHands * kDealingOrders;

// `hand` must be five different cards of a standard deck, else
// std::invalid_argument.
SplitHint ComputeSplitHint(const OpponentTable& table, const Hand& hand);

}  // namespace rules
