#include "store/GameRecord.h"

#include <algorithm>

namespace store {

std::int64_t GameRecord::NetWaters() const {
  std::int64_t net = 0;
  for (const std::optional<int>& w : waters) net += w.value_or(0);
  return net;
}

std::optional<std::int64_t> GameRecord::Result() const {
  std::int64_t result = 0;
  if (__builtin_mul_overflow(NetWaters(), std::int64_t{stake}, &result)) return std::nullopt;
  return result;
}

std::optional<std::int64_t> GameRecord::Moved() const {
  std::int64_t sum = 0;
  for (const std::optional<std::int64_t>& m : moved)
    if (__builtin_add_overflow(sum, m.value_or(0), &sum)) return std::nullopt;
  return sum;
}

HistoryTotals HistoryTotals::With(const HistoryTotals& other) const {
  return {.games = games + other.games,
          .won = won + other.won,
          .lost = lost + other.lost,
          .drawn = drawn + other.drawn,
          .net = net + other.net,
          .biggestWin = std::max(biggestWin, other.biggestWin),
          .biggestLoss = std::min(biggestLoss, other.biggestLoss),
          .booms = booms + other.booms,
          .hinted = hinted + other.hinted,
          .bestChosen = bestChosen + other.bestChosen};
}

}  // namespace store
