#pragma once

#include <array>

#include "rules/GroupScore.h"
#include "rules/Hand.h"

namespace rules {

inline constexpr int kDealingOrders = 120;  // 5!

// What an opponent's five cards come to over all the orders they can be
// dealt in: the seats ArrangeOpponent makes of them, each with the number of
// orders that make it, the numbers adding up to 120.
//
// The order of the cards matters only where the arrangement breaks a tie:
// several three-card groups with the best point total, or more than three
// face cards, of which it takes the group dealt first. Tied groups share
// their types (the up group's total is what the best total leaves), so they
// differ only in their suits' waters. Four or three of a kind, and a hand
// without a tie, are one seat in all 120 orders.
struct DealtSeats {
  struct Share {
    SeatScore seat;
    int orders = 0;
  };
  std::array<Share, 4> shares{};  // one for each pair of waters the groups can have
  int count = 0;
};

// The cards in any order: the result is the same for all of them.
DealtSeats EveryDealingOrder(const Hand& cards);

}  // namespace rules
