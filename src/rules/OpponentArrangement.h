#pragma once

#include "rules/GroupScore.h"
#include "rules/Hand.h"

namespace rules {

// How a computer opponent splits its five cards. It looks at the down group
// alone, preferring four cards of one value, then three of one value, then
// three face cards, then the three cards with the highest point total; the
// up group is what is left. The same hand in the same dealing order always
// gives the same split, and no search allocates.

// The cards of the first value (in dealing order) held exactly `count`
// times; none (0) when no value is. A value held four times is not found
// for three.
Positions SameValue(const Hand& hand, int count);

// The first three face cards in dealing order, or none (0) with fewer than
// three.
Positions FirstThreeFaces(const Hand& hand);

// Of the ten three-card groups, the one with the highest point total; among
// equal totals the one whose positions come first in lexicographic order
// ((0 1 2), (0 1 3), (0 1 4), (0 2 3), ...). A total of 0 is never chosen:
// none (0) when every group scores 0, which a standard deck deals only with
// three face cards or three of a kind, found first.
Positions BestPointTriple(const Hand& hand);

// The whole arrangement. Four of a kind goes down as KARE (10 waters) and
// makes the seat a boom, leaving one card up; three of a kind is SAM (5) and
// three face cards ONG3 (3). Any other down group, and every up group, is
// typed by its points alone with the suit rule's waters, so an up group of
// two face cards is NUM_0. When no three cards score a point the first three
// go down. `boom` says whether the seat settles as a boom: four of a kind, or
// both groups from NUM_8 to SAM.
Arrangement ArrangeOpponent(const Hand& hand);

}  // namespace rules
