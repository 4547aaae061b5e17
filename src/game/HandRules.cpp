/*
 * Scores groups of cards and compares them, keeping no state between calls. A group is given its
 * type first and its waters from that type, and both are stored in its PlayerData; CompareGroups
 * and the arrangement checks then work from the stored or passed types. The comparisons depend on
 * CardScoreType being declared from weakest to strongest.
 */
#include "game/HandRules.h"

#include <algorithm>

namespace game {

int HandRules::PointValue(const Card& card) { return card.value < 10 ? card.value : 0; }

// Only the last digit counts: 7, 8 and a king give 15, so 5. The extra 10 handles a negative sum,
// where -3 becomes 7.
int HandRules::PlayerScore(const Cards& cards) {
  int sum = 0;
  for (const Card* card : cards) sum += PointValue(*card);
  // A deck with values below 1 would give a negative sum; keep the digit.
  return ((sum % 10) + 10) % 10;
}

int HandRules::PlayerWater(const Cards& cards) {
  if (cards.empty()) return kOneSuitWaters;
  const CARDTYPE suit = cards.front()->cardType;
  const bool one_suit = std::all_of(cards.begin(), cards.end(), [suit](const Card* c) { return c->cardType == suit; });
  return one_suit ? kOneSuitWaters : kMixedSuitWaters;
}

bool HandRules::IsCardSAM(const Cards& cards) {
  for (const Card* card : cards) {
    const auto same = std::count_if(cards.begin(), cards.end(), [card](const Card* c) { return c->value == card->value; });
    if (same == 3) return true;
  }
  return false;
}

bool HandRules::IsCardOng3(const Cards& cards) {
  // A 10 is not a face card, although it too is worth 0 points.
  return std::all_of(cards.begin(), cards.end(), [](const Card* c) { return c->value > 10; });
}

CardScoreType HandRules::GetCardScoreType(const Cards& cards) {
  // SAM is tested first because three kings satisfy both tests, and they are to earn 5 waters
  // rather than 3. An empty group falls to ONG3.
  if (IsCardSAM(cards)) return CardScoreType::SAM;
  if (IsCardOng3(cards)) return CardScoreType::ONG3;
  return PointType(PlayerScore(cards));
}

int HandRules::PlayerGroupWaters(CardScoreType type, const Cards& cards) {
  if (type == CardScoreType::ONG3) return kOng3Waters;
  if (type == CardScoreType::SAM) return kSamWaters;
  return PlayerWater(cards);
}

void HandRules::ScorePlayerGroup(PlayerData& group) {
  group.cardScoreType = GetCardScoreType(group.cardList);
  group.waters = PlayerGroupWaters(group.cardScoreType, group.cardList);
}

// Looks for neither SAM nor ONG3, so three kings score 0 points here.
void HandRules::ScorePointGroup(PlayerData& group) {
  group.cardScoreType = PointType(PlayerScore(group.cardList));
  group.waters = PlayerWater(group.cardList);
}

bool HandRules::IsBoomPair(CardScoreType down, CardScoreType up) {
  auto strong = [](CardScoreType t) { return t >= CardScoreType::NUM_8 && t <= CardScoreType::SAM; };
  return strong(down) && strong(up);
}

bool HandRules::IsValidArrangement(CardScoreType down, CardScoreType up) { return down >= up; }

// Only the winner's waters count. A player's 8 worth 1 water against a 5 worth 3 gives 1; with the
// sides swapped it gives -1.
int HandRules::CompareGroups(const PlayerData& player, const PlayerData& opponent) {
  if (player.cardScoreType > opponent.cardScoreType) return player.waters;
  if (player.cardScoreType < opponent.cardScoreType) return -opponent.waters;
  return 0;
}

}  // namespace game
