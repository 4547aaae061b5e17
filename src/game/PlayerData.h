#pragma once

#include "game/Cards.h"
#include "rules/GroupScore.h"

namespace game {

// One scored group of a seat: its hand type and waters (the rules' score of
// the group) and its cards, which point at the table's cards.
struct PlayerData : rules::GroupScore {
  Cards cardList;

  // Takes a new type and waters, keeping the cards.
  void SetScore(const rules::GroupScore& score) { static_cast<rules::GroupScore&>(*this) = score; }
};

}  // namespace game
