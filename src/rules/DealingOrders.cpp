#include "rules/DealingOrders.h"

#include <algorithm>
#include <cstdint>

#include "rules/HandRules.h"

namespace rules {
namespace {

// A three-card group by its positions, and the two positions left up.
struct Triple {
  Positions cards;
  int left_a, left_b;
};
constexpr int kTripleCount = 10;
using TripleSet = std::uint16_t;  // bit i: the i-th group of kTriples

// The ten three-card groups in lexicographic order of their positions, the
// order in which the arrangement meets them.
constexpr std::array<Triple, kTripleCount> kTriples = {{
    {0b00111, 3, 4}, {0b01011, 2, 4}, {0b10011, 2, 3}, {0b01101, 1, 4}, {0b10101, 1, 3},
    {0b11001, 1, 2}, {0b01110, 0, 4}, {0b10110, 0, 3}, {0b11010, 0, 2}, {0b11100, 0, 1},
}};

constexpr int IndexOfTriple(Positions cards) {
  for (int i = 0; i < kTripleCount; ++i)
    if (kTriples[i].cards == cards) return i;
  return -1;
}

// Bits set in a set of positions (without a popcount instruction, which
// not every target has).
constexpr std::array<std::uint8_t, 32> kBits = [] {
  std::array<std::uint8_t, 32> bits{};
  for (int i = 1; i < 32; ++i) bits[i] = std::uint8_t(bits[i >> 1] + (i & 1));
  return bits;
}();

// The last digit of 0 to 65 (a point sum of five cards less two of them,
// plus 20 to keep it positive), without a division.
constexpr std::array<std::uint8_t, 66> kLastDigit = [] {
  std::array<std::uint8_t, 66> d{};
  for (int i = 0; i < 66; ++i) d[i] = std::uint8_t(i % 10);
  return d;
}();

// For every set of tied groups (of the cards as given), in how many of the
// 120 dealing orders each of them is the one dealt first: the one whose
// positions come first in lexicographic order.
using TieShares = std::array<std::array<std::uint8_t, kTripleCount>, 1 << kTripleCount>;

TieShares CountTieShares() {
  TieShares shares{};
  std::array<int, kHandSize> dealt = {0, 1, 2, 3, 4};  // dealt[p]: the card dealt at position p
  do {
    std::array<int, kTripleCount> by_rank{};  // the groups of cards, in the order their positions come
    for (int t = 0; t < kTripleCount; ++t) {
      Positions at = 0;
      for (int p = 0; p < kHandSize; ++p)
        if (Holds(kTriples[t].cards, dealt[p])) at |= At(p);
      by_rank[IndexOfTriple(at)] = t;
    }
    for (int tied = 1; tied < (1 << kTripleCount); ++tied)
      for (int t : by_rank)
        if ((tied >> t) & 1) {
          ++shares[tied][t];
          break;
        }
  } while (std::next_permutation(dealt.begin(), dealt.end()));
  return shares;
}

const TieShares& Shares() {
  static const TieShares shares = CountTieShares();
  return shares;
}

// The little the arrangement asks of five cards, worked out once: each
// card's point digit and suit (as a bit), the cards held three or four
// times, and the face cards.
struct Dealt {
  std::array<int, kHandSize> digit{};
  std::array<int, kHandSize> suit{};
  int sum = 0;
  Positions faces = 0;
  Positions four = 0;
  Positions three = 0;

  explicit Dealt(const Hand& cards) {
    std::array<Positions, kHandSize> same{};
    for (int i = 0; i < kHandSize; ++i) {
      digit[i] = HandRules::PointDigit(cards[i]);
      suit[i] = 1 << static_cast<int>(cards[i].cardType);
      sum += digit[i];
      if (HandRules::IsFace(cards[i])) faces |= At(i);
      same[i] |= At(i);
      for (int j = i + 1; j < kHandSize; ++j)
        if (cards[j].value == cards[i].value) {
          same[i] |= At(j);
          same[j] |= At(i);
        }
    }
    for (Positions s : same) {
      if (kBits[s] == 4) four = s;
      if (kBits[s] == 3) three = s;
    }
  }

  static int SuitWaters(int suits) {
    return (suits & (suits - 1)) == 0 ? HandRules::kOneSuitWaters : HandRules::kMixedSuitWaters;
  }
  // The two cards left up by a group.
  GroupScore Up(const Triple& t) const {
    return {static_cast<CardScoreType>(kLastDigit[digit[t.left_a] + digit[t.left_b]]),
            SuitWaters(suit[t.left_a] | suit[t.left_b])};
  }
  int Points(const Triple& t) const { return kLastDigit[sum - digit[t.left_a] - digit[t.left_b] + 20]; }
  GroupScore Down(const Triple& t) const {
    int suits = 0;
    for (int i = 0; i < kHandSize; ++i)
      if (Holds(t.cards, i)) suits |= suit[i];
    return {static_cast<CardScoreType>(Points(t)), SuitWaters(suits)};
  }
  // Whatever is not in `down`, scored by its points.
  GroupScore Rest(Positions down) const {
    int points = 0, suits = 0;
    for (int i = 0; i < kHandSize; ++i)
      if (!Holds(down, i)) {
        points += digit[i];
        suits |= suit[i];
      }
    return {static_cast<CardScoreType>(points % 10), SuitWaters(suits)};
  }
};

SeatScore Seat(GroupScore down, GroupScore up) {
  return {down, up, HandRules::IsBoomPair(down.cardScoreType, up.cardScoreType)};
}

DealtSeats Single(const SeatScore& seat) {
  DealtSeats out;
  out.shares[0] = {seat, kDealingOrders};
  out.count = 1;
  return out;
}

}  // namespace

DealtSeats EveryDealingOrder(const Hand& cards) {
  const Dealt dealt(cards);
  if (dealt.four) return Single({{CardScoreType::KARE, HandRules::kKareWaters}, dealt.Rest(dealt.four), true});
  if (dealt.three) return Single(Seat({CardScoreType::SAM, HandRules::kSamWaters}, dealt.Rest(dealt.three)));

  // The groups the arrangement could take: the three-face groups, or those
  // with the best point total (all ten when every total is 0, as the
  // arrangement then takes the first three cards dealt).
  const bool faces = kBits[dealt.faces] >= 3;
  TripleSet tied = 0;
  int best = -1;
  for (int t = 0; t < kTripleCount; ++t) {
    if (faces) {
      if ((kTriples[t].cards & ~dealt.faces) == 0) tied |= TripleSet(1u << t);
      continue;
    }
    const int total = dealt.Points(kTriples[t]);
    if (total > best) {
      best = total;
      tied = 0;
    }
    if (total == best) tied |= TripleSet(1u << t);
  }

  // Tied groups differ only in their waters: one seat for each pair of
  // waters met, in the order first met.
  DealtSeats out;
  std::array<int, 4> slot = {-1, -1, -1, -1};
  const auto& shares = Shares()[tied];
  for (int t = 0; t < kTripleCount; ++t) {
    if (!((tied >> t) & 1)) continue;
    const GroupScore down = faces ? GroupScore{CardScoreType::ONG3, HandRules::kOng3Waters} : dealt.Down(kTriples[t]);
    const GroupScore up = dealt.Up(kTriples[t]);
    int& s = slot[(down.waters == HandRules::kOneSuitWaters) * 2 + (up.waters == HandRules::kOneSuitWaters)];
    if (s < 0) {
      s = out.count++;
      out.shares[s].seat = Seat(down, up);
    }
    out.shares[s].orders += shares[t];
  }
  return out;
}

}  // namespace rules
