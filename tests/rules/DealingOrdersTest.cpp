#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "rules/DealingOrders.h"
#include "rules/OpponentArrangement.h"
#include "rules/OpponentTable.h"
#include "rules/RulesCards.h"

namespace {

using rules::Hand;
using rules::SeatScore;

using SeatKey = std::tuple<int, int, int, int, bool>;
using Shares = std::vector<std::pair<SeatKey, int>>;

SeatKey KeyOf(const SeatScore& s) {
  return {int(s.down.cardScoreType), s.down.waters, int(s.up.cardScoreType), s.up.waters, s.boom};
}

Shares Sorted(Shares shares) {
  std::sort(shares.begin(), shares.end());
  return shares;
}

// The arrangement of every one of the 120 orders, counted seat by seat.
Shares DealtOneByOne(const Hand& cards) {
  std::array<int, rules::kHandSize> order = {0, 1, 2, 3, 4};
  Shares shares;
  do {
    Hand dealt;
    for (int p = 0; p < rules::kHandSize; ++p) dealt[p] = cards[order[p]];
    const SeatKey key = KeyOf(rules::ArrangeOpponent(dealt));
    auto it = std::find_if(shares.begin(), shares.end(), [&](const auto& s) { return s.first == key; });
    if (it == shares.end())
      shares.push_back({key, 1});
    else
      ++it->second;
  } while (std::next_permutation(order.begin(), order.end()));
  return Sorted(shares);
}

Shares AllAtOnce(const Hand& cards) {
  const rules::DealtSeats dealt = rules::EveryDealingOrder(cards);
  Shares shares;
  for (int i = 0; i < dealt.count; ++i) shares.push_back({KeyOf(dealt.shares[i].seat), dealt.shares[i].orders});
  return Sorted(shares);
}

TEST(DealingOrdersTest, EachKindOfHandOverItsOrders) {
  struct Case {
    const char* hand;
    int seats;  // the different seats its orders make
  };
  const Case cases[] = {
      {"7P 7B 7T 7H 2B", 1},     // four of a kind
      {"13P 13B 13T 12H 5P", 1},  // three of a kind
      {"12P 12B 12T 4H 4P", 1},  // three of a kind and a pair: a boom
      {"3P 9B 13T 6H 2P", 1},    // one best total
      // 1 3 5 and 2 3 4 both total 9; only the first leaves a one-suit pair up.
      {"1P 2B 3T 4H 5P", 2},
      {"1H 2H 3H 4H 5H", 1},  // tied, but every group is of one suit
      // Four face cards: the last one dealt goes up with the 4, of its suit or not.
      {"11P 12B 13T 11H 4P", 2},
      // Five: the last two go up; only 13P and 11P share a suit.
      {"13P 11B 12T 13H 11P", 2},
      // Four groups total 8: 1P 2P 5P leaves 1B 5B up, both of one suit; the
      // others are mixed, and one of them leaves 1P 5P up.
      {"1P 2P 5P 1B 5B", 3},
  };
  for (const Case& c : cases) {
    const Hand hand = rules_test::HandOf(c.hand);
    const Shares expected = DealtOneByOne(hand);
    EXPECT_EQ(AllAtOnce(hand), expected) << c.hand;
    EXPECT_EQ(static_cast<int>(expected.size()), c.seats) << c.hand;
  }
}

TEST(DealingOrdersTest, HandsAcrossTheDeckAgreeWithDealingEachOrder) {
  // Every 131st hand of the deck: thousands of hands, of every kind, tied
  // and not.
  int index = 0;
  for (int a = 0; a < rules::kDeckSize; ++a)
    for (int b = a + 1; b < rules::kDeckSize; ++b)
      for (int c = b + 1; c < rules::kDeckSize; ++c)
        for (int d = c + 1; d < rules::kDeckSize; ++d)
          for (int e = d + 1; e < rules::kDeckSize; ++e)
            if (index++ % 131 == 0) {
              using rules::OpponentTable;
              const Hand hand{OpponentTable::CardAt(a), OpponentTable::CardAt(b), OpponentTable::CardAt(c),
                              OpponentTable::CardAt(d), OpponentTable::CardAt(e)};
              ASSERT_EQ(AllAtOnce(hand), DealtOneByOne(hand)) << a << " " << b << " " << c << " " << d << " " << e;
            }
}

}  // namespace
