/*
 * Scores each split of a hand against one tally of the unseen hands, then picks the best.
 */
#include "rules/SplitHint.h"

#include "rules/SeatTally.h"

namespace rules {

SplitHint ComputeSplitHint(const OpponentTable& table, const Hand& hand) {
  const OpponentTable::Tally unseen = table.Unseen(hand);
  const SplitTable arrangements = PlayerSplits(hand);
  SplitHint hint;
  hint.hand = hand;
  for (int i = 0; i < kSplitCount; ++i) {
    SplitHint::Split& s = hint.splits[i];
    s.arrangement = arrangements[i];
    s.netWatersSum = NetWatersSum(s.arrangement, unseen);
    // A sum equal to kUnseenDeals is a mean of 1 per opponent, hence 3.0.
    s.expectedWaters = 3.0 * static_cast<double>(s.netWatersSum) / static_cast<double>(kUnseenDeals);
  }
  // Compares the integer sums, so rounding in expectedWaters cannot decide.
  hint.best = BestSplit(arrangements, [&](const Arrangement& a) { return NetWatersSum(a, unseen); });
  return hint;
}

}  // namespace rules
