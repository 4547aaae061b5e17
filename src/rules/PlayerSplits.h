#pragma once

#include <array>
#include <optional>
#include <type_traits>
#include <utility>

#include "rules/GroupScore.h"
#include "rules/Hand.h"

namespace rules {

// The player's own arrangements: which two of the five cards go up.

inline constexpr int kSplitCount = 10;
// The up groups of the ten splits, in lexicographic order of their positions:
// (0 1), (0 2), (0 3), (0 4), (1 2), ..., (3 4).
inline constexpr std::array<Positions, kSplitCount> kUpPairs = [] {
  static_assert(kSplitCount == kPairCount);
  std::array<Positions, kSplitCount> out{};
  for (int k = 0; k < kSplitCount; ++k) out[k] = kPairs[k].positions();
  return out;
}();
using SplitTable = std::array<Arrangement, kSplitCount>;

// The player's hand with the two cards at `up` moved up, scored as the table
// scores the player: each group SAM (three of one value, 5 waters), else ONG3
// (face cards only, 3 waters), else its points with the suit rule's waters.
// `boom` is the boom rule on the two groups; valid() tells whether the table
// accepts the split. `up` other than two positions throws
// std::invalid_argument.
Arrangement ScoreSplit(const Hand& hand, Positions up);

// All ten splits, in the order of kUpPairs.
SplitTable PlayerSplits(const Hand& hand);

// The valid split whose key is the highest (the first of equal keys), as an
// index into the table; -1 when no split is valid. `key` maps a split to
// anything ordered, such as its expected net waters.
template <class Key>
int BestSplit(const SplitTable& splits, Key&& key) {
  int best = -1;
  std::optional<std::invoke_result_t<Key&, const Arrangement&>> best_key;
  for (int i = 0; i < kSplitCount; ++i) {
    if (!splits[i].valid()) continue;
    auto k = key(splits[i]);
    if (!best_key || *best_key < k) {
      best = i;
      best_key = std::move(k);
    }
  }
  return best;
}

}  // namespace rules
