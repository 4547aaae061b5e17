#include "rules/PlayerSplits.h"

#include <stdexcept>

#include "rules/HandFacts.h"
#include "rules/HandRules.h"

namespace rules {
namespace {

struct Split {
  int up[2];
  int down[3];
};

// Each split's up pair and the three cards left down, in dealing order.
constexpr std::array<Split, kSplitCount> kSplits = [] {
  std::array<Split, kSplitCount> out{};
  for (int k = 0; k < kSplitCount; ++k) {
    out[k].up[0] = kPairs[k].first;
    out[k].up[1] = kPairs[k].second;
    int n = 0;
    for (int i = 0; i < kHandSize; ++i)
      if (i != kPairs[k].first && i != kPairs[k].second) out[k].down[n++] = i;
  }
  return out;
}();

// The split whose up pair is a set of positions; -1 for any other set.
constexpr std::array<int, 32> kSplitOf = [] {
  std::array<int, 32> out{};
  out.fill(-1);
  for (int k = 0; k < kSplitCount; ++k) out[kUpPairs[k]] = k;
  return out;
}();

// A group's score from what it is: three of one value, face cards only, its
// points and whether it shares one suit. Worked out without a branch on the
// cards, which a search meets in no order a processor could learn.
constexpr GroupScore Group(bool sam, bool ong3, int points, bool one_suit) {
  const bool faces = ong3 && !sam;
  const int type = sam ? static_cast<int>(CardScoreType::SAM) : faces ? static_cast<int>(CardScoreType::ONG3) : points;
  // 5 for SAM, 3 for ONG3 or one suit, else 1.
  const int waters = HandRules::kMixedSuitWaters + 2 * (sam | ong3 | one_suit) + 2 * sam;
  return {static_cast<CardScoreType>(type), waters};
}
static_assert(Group(true, true, 0, false) == GroupScore{CardScoreType::SAM, HandRules::kSamWaters});
static_assert(Group(false, true, 4, false) == GroupScore{CardScoreType::ONG3, HandRules::kOng3Waters});
static_assert(Group(false, false, 4, true) == GroupScore{CardScoreType::NUM_4, HandRules::kOneSuitWaters});
static_assert(Group(false, false, 7, false) == GroupScore{CardScoreType::NUM_7, HandRules::kMixedSuitWaters});

// Each group read straight from its cards: a split looks at five cards once.
Arrangement Score(const Hand& hand, int k) {
  const Split& s = kSplits[k];
  const Card& u0 = hand[s.up[0]];
  const Card& u1 = hand[s.up[1]];
  const Card& d0 = hand[s.down[0]];
  const Card& d1 = hand[s.down[1]];
  const Card& d2 = hand[s.down[2]];
  auto face = HandRules::IsFace;

  Arrangement a;
  a.downPositions = Without(kUpPairs[k]);
  // Two cards are never three of a kind; two face cards are ONG3.
  a.up = Group(false, face(u0) & face(u1), HandFacts::Digit(HandFacts::CardDigit(u0) + HandFacts::CardDigit(u1)), u0.cardType == u1.cardType);
  a.down = Group((d0.value == d1.value) & (d0.value == d2.value), face(d0) & face(d1) & face(d2),
                 HandFacts::Digit(HandFacts::CardDigit(d0) + HandFacts::CardDigit(d1) + HandFacts::CardDigit(d2)),
                 (d0.cardType == d1.cardType) & (d0.cardType == d2.cardType));
  a.boom = HandRules::IsBoomPair(a.down.cardScoreType, a.up.cardScoreType);
  return a;
}

}  // namespace

Arrangement ScoreSplit(const Hand& hand, Positions up) {
  const int k = up < kSplitOf.size() ? kSplitOf[up] : -1;
  if (k < 0) throw std::invalid_argument("a split puts two cards up");
  return Score(hand, k);
}

SplitTable PlayerSplits(const Hand& hand) {
  SplitTable splits;
  for (int k = 0; k < kSplitCount; ++k) splits[k] = Score(hand, k);
  return splits;
}

}  // namespace rules
