#pragma once

#include <array>
#include <cstdint>

#include "rules/GroupScore.h"
#include "rules/Hand.h"
#include "rules/HandRules.h"

namespace rules {

// What the searches ask of a hand, worked out once so that every group of it
// is scored from positions: each card's point digit, which cards share its
// value and its suit, and which are face cards.
struct HandFacts {
  std::array<std::int32_t, kHandSize> digit{};
  std::array<Positions, kHandSize> sameValue{};  // positions holding this card's value, itself included
  std::array<Positions, kHandSize> sameSuit{};   // positions holding this card's suit, itself included
  Positions faces = 0;

  explicit constexpr HandFacts(const Hand& hand) {
    for (int i = 0; i < kHandSize; ++i) {
      digit[i] = HandRules::PointDigit(hand[i]);
      sameValue[i] = sameSuit[i] = At(i);
      if (HandRules::IsFace(hand[i])) faces |= At(i);
    }
    for (int i = 0; i < kHandSize; ++i)
      for (int j = i + 1; j < kHandSize; ++j) {
        if (hand[i].value == hand[j].value) {
          sameValue[i] |= At(j);
          sameValue[j] |= At(i);
        }
        if (hand[i].cardType == hand[j].cardType) {
          sameSuit[i] |= At(j);
          sameSuit[j] |= At(i);
        }
      }
  }

  // The group's point total, 0 to 9.
  constexpr int Points(Positions group) const {
    int sum = 0;
    for (int i = 0; i < kHandSize; ++i)
      if (Holds(group, i)) sum += digit[i];
    return sum % 10;
  }
  // The suit rule: 3 when the group shares its first card's suit (an empty
  // group too), else 1.
  constexpr int SuitWaters(Positions group) const {
    if (group == 0) return HandRules::kOneSuitWaters;
    const int first = std::countr_zero(group);
    return (sameSuit[first] & group) == group ? HandRules::kOneSuitWaters : HandRules::kMixedSuitWaters;
  }
  // Some value occurs exactly three times in the group.
  constexpr bool ThreeOfAKind(Positions group) const {
    for (int i = 0; i < kHandSize; ++i)
      if (Holds(group, i) && CountOf(sameValue[i] & group) == 3) return true;
    return false;
  }
  constexpr bool FacesOnly(Positions group) const { return (group & ~faces) == 0; }

  // The cards of one value held exactly `count` times, the first such value
  // in dealing order; none (0) when no value is.
  constexpr Positions SameValue(int count) const {
    for (int i = 0; i < kHandSize; ++i)
      if (CountOf(sameValue[i]) == count) return sameValue[i];
    return 0;
  }

  // A group scored by its points and the suit rule alone.
  constexpr GroupScore PointGroup(Positions group) const {
    return {static_cast<CardScoreType>(Points(group)), SuitWaters(group)};
  }
  // A group of the player's seat: SAM, else ONG3, else points.
  constexpr GroupScore PlayerGroup(Positions group) const {
    if (ThreeOfAKind(group)) return {CardScoreType::SAM, HandRules::kSamWaters};
    if (FacesOnly(group)) return {CardScoreType::ONG3, HandRules::kOng3Waters};
    return PointGroup(group);
  }
};

}  // namespace rules
