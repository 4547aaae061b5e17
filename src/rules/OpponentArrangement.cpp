#include "rules/OpponentArrangement.h"

#include <array>

#include "rules/HandFacts.h"
#include "rules/HandRules.h"

namespace rules {
namespace {

struct Triple {
  Positions cards;
  int left_out_a, left_out_b;  // the two cards left out, whose points the total lacks
};

// The ten three-card groups in lexicographic order of their positions.
constexpr std::array<Triple, 10> kTriples = {{
    {0b00111, 3, 4}, {0b01011, 2, 4}, {0b10011, 2, 3}, {0b01101, 1, 4}, {0b10101, 1, 3},
    {0b11001, 1, 2}, {0b01110, 0, 4}, {0b10110, 0, 3}, {0b11010, 0, 2}, {0b11100, 0, 1},
}};

constexpr Positions kFirstThree = 0b00111;

Positions BestPointTriple(const HandFacts& facts) {
  int sum = 0;
  for (int d : facts.digit) sum += d;
  int best = 0;
  Positions chosen = 0;
  for (const Triple& t : kTriples) {
    // sum - two digits lies in -18 .. 45; + 20 keeps it positive.
    const int total = (sum - facts.digit[t.left_out_a] - facts.digit[t.left_out_b] + 20) % 10;
    if (total > best) {
      best = total;
      chosen = t.cards;
      if (best == 9) break;  // nothing later can beat it
    }
  }
  return chosen;
}

// Bits in order from the lowest: the first three of them.
constexpr Positions FirstThreeOf(Positions positions) {
  Positions out = 0;
  for (int n = 0; n < 3 && positions; ++n) {
    const Positions lowest = positions & static_cast<Positions>(-positions);
    out |= lowest;
    positions ^= lowest;
  }
  return out;
}

Arrangement Special(const HandFacts& facts, Positions down, CardScoreType type, int waters) {
  Arrangement a;
  a.downPositions = down;
  a.down = {type, waters};
  a.up = facts.PointGroup(Without(down));
  return a;
}

}  // namespace

Positions SameValue(const Hand& hand, int count) { return HandFacts(hand).SameValue(count); }

Positions FirstThreeFaces(const Hand& hand) {
  const Positions faces = HandFacts(hand).faces;
  return CountOf(faces) >= 3 ? FirstThreeOf(faces) : 0;
}

Positions BestPointTriple(const Hand& hand) { return BestPointTriple(HandFacts(hand)); }

Arrangement ArrangeOpponent(const Hand& hand) {
  const HandFacts facts(hand);
  if (const Positions four = facts.SameValue(4)) {
    Arrangement a = Special(facts, four, CardScoreType::KARE, HandRules::kKareWaters);
    a.boom = true;
    return a;
  }
  Arrangement a;
  if (const Positions three = facts.SameValue(3)) {
    a = Special(facts, three, CardScoreType::SAM, HandRules::kSamWaters);
  } else if (CountOf(facts.faces) >= 3) {
    a = Special(facts, FirstThreeOf(facts.faces), CardScoreType::ONG3, HandRules::kOng3Waters);
  } else {
    const Positions best = BestPointTriple(facts);
    const Positions down = best ? best : kFirstThree;
    a.downPositions = down;
    a.down = facts.PointGroup(down);
    a.up = facts.PointGroup(Without(down));
  }
  a.boom = HandRules::IsBoomPair(a.down.cardScoreType, a.up.cardScoreType);
  return a;
}

}  // namespace rules
