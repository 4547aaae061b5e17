#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "rules/GroupScore.h"
#include "rules/Hand.h"
#include "rules/HandRules.h"

namespace rules {

// What the opponents' search asks of a hand, worked out once and without a
// branch on the cards, so that scoring a group of it costs a few table
// reads: each card's point digit, the points of each pair, which pairs share
// a suit, which cards are face cards, how many cards hold each card's value.
struct HandFacts {
  std::array<std::int32_t, kHandSize> digit{};
  std::array<std::int32_t, kHandSize> suit{};
  std::array<std::int32_t, kHandSize> holders{};  // cards of this card's value, itself included
  std::array<std::int32_t, kPairCount> pairPoints{};  // the pair's two digits summed
  std::int32_t points = 0;                            // all five digits summed
  std::int32_t faceCount = 0;
  std::uint32_t suitPairs = 0;  // bit k: the cards of pair k share a suit
  Positions faces = 0;

  explicit constexpr HandFacts(const Hand& hand) {
    for (int i = 0; i < kHandSize; ++i) {
      const std::int32_t v = hand[i].value;
      digit[i] = CardDigit(hand[i]);
      suit[i] = static_cast<std::int32_t>(hand[i].cardType);
      holders[i] = 1;
      faces |= static_cast<Positions>((v > 10) << i);
      faceCount += v > 10;
      points += digit[i];
    }
    for (int k = 0; k < kPairCount; ++k) {
      const auto [a, b] = kPairs[k];
      const bool same_value = hand[a].value == hand[b].value;
      suitPairs |= static_cast<std::uint32_t>(suit[a] == suit[b]) << k;
      holders[a] += same_value;
      holders[b] += same_value;
      pairPoints[k] = digit[a] + digit[b];
    }
  }

  // A card's point digit, HandRules::PointDigit without a branch on the
  // standard deck's values: 0 to 9 count themselves, 10 and more nothing; a
  // value below 0 (a deck unlike the standard one) takes the long way.
  static constexpr int CardDigit(const Card& card) {
    const int v = card.value;
    if (v < 0) [[unlikely]]
      return HandRules::PointDigit(card);
    return v & -static_cast<int>(static_cast<unsigned>(v) < 10u);
  }

  // The last digit of a sum of digits: the sums of up to five digits, 0 to 45.
  static constexpr int Digit(int sum) { return kDigits[sum]; }

  // The cards holding a value exactly `count` times, for three or four: at
  // most one value of five cards is held so often. None (0) when no value is.
  constexpr Positions ValueHeld(int count) const {
    Positions out = 0;
    for (int i = 0; i < kHandSize; ++i) out |= static_cast<Positions>((holders[i] == count) << i);
    return out;
  }

  // A group scored by its points and the suit rule alone.
  constexpr GroupScore PointGroup(Positions group) const {
    int sum = 0;
    Positions same_suit = 0;
    const int first = std::countr_zero(static_cast<unsigned>(group) | (1u << kHandSize));
    const int first_suit = first < kHandSize ? suit[first] : 0;
    for (int i = 0; i < kHandSize; ++i) {
      sum += digit[i] & -static_cast<int>((group >> i) & 1u);
      same_suit |= static_cast<Positions>((suit[i] == first_suit) << i);
    }
    const bool one_suit = (same_suit & group) == group;
    return {static_cast<CardScoreType>(Digit(sum)), one_suit ? HandRules::kOneSuitWaters : HandRules::kMixedSuitWaters};
  }

 private:
  static constexpr std::array<std::uint8_t, 46> kDigits = [] {
    std::array<std::uint8_t, 46> d{};
    for (int i = 0; i < 46; ++i) d[i] = static_cast<std::uint8_t>(i % 10);
    return d;
  }();
};

}  // namespace rules
