#pragma once

#include "game/Card.h"
#include "game/CardScoreType.h"
#include "game/PlayerData.h"

namespace game {

// The scoring rules: pure functions of a group of cards, so that they are
// tested without a table. The seat and the table controller expose them
// under the names their callers use.
class HandRules {
 public:
  static constexpr int kOng3Waters = 3;
  static constexpr int kSamWaters = 5;
  static constexpr int kKareWaters = 10;
  static constexpr int kOneSuitWaters = 3;
  static constexpr int kMixedSuitWaters = 1;

  // The point value of one card: its value below 10, otherwise nothing.
  static int PointValue(const Card& card);
  // The last digit of the group's points; 0 for an empty group.
  static int PlayerScore(const Cards& cards);
  // 3 when every card shares the first card's suit (so one card or none), else 1.
  static int PlayerWater(const Cards& cards);
  // Some value occurs exactly three times; four of one value is not three.
  static bool IsCardSAM(const Cards& cards);
  // Every card is a face card, whatever the group's size (an empty group too).
  static bool IsCardOng3(const Cards& cards);
  // The type of a group of the player's seat: SAM, else ONG3, else points.
  static CardScoreType GetCardScoreType(const Cards& cards);
  // The waters of a group of the player's seat of the given type.
  static int PlayerGroupWaters(CardScoreType type, const Cards& cards);
  // Scores a group of the player's seat in place.
  static void ScorePlayerGroup(PlayerData& group);
  // Scores an opponent's ordinary group in place: points and the suit rule.
  static void ScorePointGroup(PlayerData& group);

  // Both groups from NUM_8 to SAM.
  static bool IsBoomPair(CardScoreType down, CardScoreType up);
  // The down group is not weaker than the up group.
  static bool IsValidArrangement(CardScoreType down, CardScoreType up);
  // One group against the other side's: the winner's waters, signed for the
  // player (positive when `player` wins), 0 for equal types.
  static int CompareGroups(const PlayerData& player, const PlayerData& opponent);
};

}  // namespace game
