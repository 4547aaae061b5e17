#include "rules/OpponentArrangement.h"

#include <algorithm>
#include <array>

#include "rules/HandFacts.h"
#include "rules/HandRules.h"

namespace rules {
namespace {

// The lowest three positions of each set of positions (all of a smaller set).
constexpr std::array<Positions, 32> kFirstThree = [] {
  std::array<Positions, 32> out{};
  for (unsigned set = 0; set < out.size(); ++set) {
    unsigned rest = set;
    for (int n = 0; n < 3 && rest; ++n) {
      out[set] |= static_cast<Positions>(rest & -rest);
      rest &= rest - 1;
    }
  }
  return out;
}();

// The point search over the ten groups of three, as the pair each leaves
// out. A group's key is its total and then the index of its left-out pair,
// which the later it comes, the earlier the group: the highest key is the
// first of the best totals. A key below 16 means every group scores 0, and
// then its pair (3 4) leaves out the first group, (0 1 2).
int BestPointKey(const HandFacts& facts) {
  int best = 0;
  for (int k = 0; k < kPairCount; ++k)
    best = std::max(best, HandFacts::Digit(facts.points - facts.pairPoints[k]) * 16 + k);
  return best;
}

Arrangement Special(const HandFacts& facts, Positions down, CardScoreType type, int waters) {
  Arrangement a;
  a.downPositions = down;
  a.down = {type, waters};
  a.up = facts.PointGroup(Without(down));
  return a;
}

}  // namespace

Positions SameValue(const Hand& hand, int count) {
  for (const Card& card : hand) {
    Positions same = 0;
    for (int j = 0; j < kHandSize; ++j) same |= static_cast<Positions>((hand[j].value == card.value) << j);
    if (CountOf(same) == count) return same;
  }
  return 0;
}

Positions FirstThreeFaces(const Hand& hand) {
  const HandFacts facts(hand);
  return facts.faceCount >= 3 ? kFirstThree[facts.faces] : 0;
}

Positions BestPointTriple(const Hand& hand) {
  const int key = BestPointKey(HandFacts(hand));
  return key < 16 ? 0 : Without(kPairs[key & 15].positions());
}

Arrangement ArrangeOpponent(const Hand& hand) {
  const HandFacts facts(hand);
  if (const Positions four = facts.ValueHeld(4)) {
    Arrangement a = Special(facts, four, CardScoreType::KARE, HandRules::kKareWaters);
    a.boom = true;
    return a;
  }
  Arrangement a;
  if (const Positions three = facts.ValueHeld(3)) {
    a = Special(facts, three, CardScoreType::SAM, HandRules::kSamWaters);
  } else if (facts.faceCount >= 3) {
    a = Special(facts, kFirstThree[facts.faces], CardScoreType::ONG3, HandRules::kOng3Waters);
  } else {
    const int k = BestPointKey(facts) & 15;
    a.downPositions = Without(kPairs[k].positions());
    a.down = facts.PointGroup(a.downPositions);
    a.up = {static_cast<CardScoreType>(HandFacts::Digit(facts.pairPoints[k])),
            (facts.suitPairs >> k) & 1u ? HandRules::kOneSuitWaters : HandRules::kMixedSuitWaters};
  }
  a.boom = HandRules::IsBoomPair(a.down.cardScoreType, a.up.cardScoreType);
  return a;
}

}  // namespace rules
