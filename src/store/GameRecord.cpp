/*
 * Adds up one game's waters and riel and joins history totals in 64 bits, where a sum out of range
 * gives nothing for a game but stops at the nearest end for totals.
 */
#include "store/GameRecord.h"

#include <algorithm>
#include <limits>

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

namespace {

// Totals read from a file may be anything: their sum stops at the ends of
// 64 bits instead of wrapping.
std::int64_t Add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum leaves the range only when both parts have the same sign, so the sign of `b` tells which
  // end was passed.
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

HistoryTotals HistoryTotals::With(const HistoryTotals& other) const {
  // Counts and net add up, while the two extremes keep the further one: losses of -300 and -700
  // give -700.
  return {.games = Add(games, other.games),
          .won = Add(won, other.won),
          .lost = Add(lost, other.lost),
          .drawn = Add(drawn, other.drawn),
          .net = Add(net, other.net),
          .biggestWin = std::max(biggestWin, other.biggestWin),
          .biggestLoss = std::min(biggestLoss, other.biggestLoss),
          .booms = Add(booms, other.booms),
          .hinted = Add(hinted, other.hinted),
          .bestChosen = Add(bestChosen, other.bestChosen)};
}

}  // namespace store
