#pragma once

#include <iterator>

#include "rules/Card.h"
#include "rules/CardScoreType.h"
#include "rules/GroupScore.h"

namespace rules {

// The scoring rules on a group of cards of any size: pure functions, so that
// they are tested without a table. A group is any range of cards, held by
// value or by pointer (the table's groups point at the cards it dealt).
class HandRules {
 public:
  static constexpr int kOng3Waters = 3;
  static constexpr int kSamWaters = 5;
  static constexpr int kKareWaters = 10;
  static constexpr int kOneSuitWaters = 3;
  static constexpr int kMixedSuitWaters = 1;

  static constexpr const Card& CardOf(const Card& card) { return card; }
  static constexpr const Card& CardOf(const Card* card) { return *card; }

  // The point value of one card: its value below 10, otherwise nothing.
  static constexpr int PointValue(const Card& card) { return card.value < 10 ? card.value : 0; }
  // The point value kept to its last digit, 0 to 9, whatever the value.
  static constexpr int PointDigit(const Card& card) { return LastDigit(PointValue(card)); }
  // 0 to 9 for any sum, a negative one too (a deck with values below 1).
  static constexpr int LastDigit(int sum) { return ((sum % 10) + 10) % 10; }
  static constexpr bool IsFace(const Card& card) { return card.value > 10; }

  // The last digit of the group's points; 0 for an empty group.
  template <class Group>
  static constexpr int PlayerScore(const Group& cards) {
    int sum = 0;
    for (const auto& card : cards) sum += PointDigit(CardOf(card));
    return LastDigit(sum);
  }

  // 3 when every card shares the first card's suit (so one card or none), else 1.
  template <class Group>
  static constexpr int PlayerWater(const Group& cards) {
    auto it = std::begin(cards);
    if (it == std::end(cards)) return kOneSuitWaters;
    const CARDTYPE suit = CardOf(*it).cardType;
    for (; it != std::end(cards); ++it)
      if (CardOf(*it).cardType != suit) return kMixedSuitWaters;
    return kOneSuitWaters;
  }

  // Some value occurs exactly three times; four of one value is not three.
  template <class Group>
  static constexpr bool IsCardSAM(const Group& cards) {
    for (const auto& card : cards) {
      int same = 0;
      for (const auto& other : cards) same += CardOf(other).value == CardOf(card).value;
      if (same == 3) return true;
    }
    return false;
  }

  // Every card is a face card, whatever the group's size (an empty group too).
  template <class Group>
  static constexpr bool IsCardOng3(const Group& cards) {
    for (const auto& card : cards)
      if (!IsFace(CardOf(card))) return false;
    return true;
  }

  // The type of a group of the player's seat: SAM, else ONG3, else points.
  template <class Group>
  static constexpr CardScoreType GetCardScoreType(const Group& cards) {
    if (IsCardSAM(cards)) return CardScoreType::SAM;
    if (IsCardOng3(cards)) return CardScoreType::ONG3;
    return static_cast<CardScoreType>(PlayerScore(cards));
  }

  // A group of the player's seat, typed and given its waters.
  template <class Group>
  static constexpr GroupScore PlayerGroup(const Group& cards) {
    const CardScoreType type = GetCardScoreType(cards);
    return {type, PlayerGroupWaters(type, cards)};
  }

  // The waters of a group of the player's seat of the given type.
  template <class Group>
  static constexpr int PlayerGroupWaters(CardScoreType type, const Group& cards) {
    if (type == CardScoreType::ONG3) return kOng3Waters;
    if (type == CardScoreType::SAM) return kSamWaters;
    return PlayerWater(cards);
  }

  // An opponent's ordinary group: its point total and the suit rule.
  template <class Group>
  static constexpr GroupScore PointGroup(const Group& cards) {
    return {static_cast<CardScoreType>(PlayerScore(cards)), PlayerWater(cards)};
  }

  // Both groups from NUM_8 to SAM.
  static constexpr bool IsBoomPair(CardScoreType down, CardScoreType up) {
    return IsStrong(down) && IsStrong(up);
  }
  // The down group is not weaker than the up group.
  static constexpr bool IsValidArrangement(CardScoreType down, CardScoreType up) { return down >= up; }
  // One group against the other side's: the winner's waters, signed for the
  // player (positive when `player` wins), 0 for equal types.
  static constexpr int CompareGroups(const GroupScore& player, const GroupScore& opponent) {
    if (player.cardScoreType > opponent.cardScoreType) return player.waters;
    if (player.cardScoreType < opponent.cardScoreType) return -opponent.waters;
    return 0;
  }

 private:
  static constexpr bool IsStrong(CardScoreType t) { return t >= CardScoreType::NUM_8 && t <= CardScoreType::SAM; }
};

}  // namespace rules
