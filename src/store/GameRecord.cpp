#include "store/GameRecord.h"

#include <algorithm>

namespace store {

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
