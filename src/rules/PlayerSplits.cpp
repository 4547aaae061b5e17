#include "rules/PlayerSplits.h"

#include "rules/HandFacts.h"
#include "rules/HandRules.h"

namespace rules {
namespace {

Arrangement Score(const HandFacts& facts, Positions up) {
  Arrangement a;
  a.downPositions = Without(up);
  a.down = facts.PlayerGroup(a.downPositions);
  a.up = facts.PlayerGroup(up);
  a.boom = HandRules::IsBoomPair(a.down.cardScoreType, a.up.cardScoreType);
  return a;
}

}  // namespace

Arrangement ScoreSplit(const Hand& hand, Positions up) { return Score(HandFacts(hand), up & kWholeHand); }

SplitTable PlayerSplits(const Hand& hand) {
  const HandFacts facts(hand);
  SplitTable splits;
  for (int i = 0; i < kSplitCount; ++i) splits[i] = Score(facts, kUpPairs[i]);
  return splits;
}

}  // namespace rules
