#pragma once

#include "rules/OpponentTable.h"

namespace rules_test {

// Built once for the tests of a run that need it.
inline const rules::OpponentTable& SharedOpponentTable() {
  static const rules::OpponentTable table;
  return table;
}

// Calls `visit` with every five-card hand of the cards the player does not
// hold, as a hand in ascending card order.
template <class Visit>
void EveryUnseenHand(const rules::Hand& player, Visit&& visit) {
  using rules::OpponentTable;
  bool held[rules::kDeckSize] = {};
  for (const rules::Card& c : player) held[OpponentTable::CardIndex(c)] = true;
  int unseen[rules::kUnseenCards];
  for (int i = 0, n = 0; i < rules::kDeckSize; ++i)
    if (!held[i]) unseen[n++] = i;
  constexpr int n = rules::kUnseenCards;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e)
            visit(rules::Hand{OpponentTable::CardAt(unseen[a]), OpponentTable::CardAt(unseen[b]),
                              OpponentTable::CardAt(unseen[c]), OpponentTable::CardAt(unseen[d]),
                              OpponentTable::CardAt(unseen[e])});
}

}  // namespace rules_test
