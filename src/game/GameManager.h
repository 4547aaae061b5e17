#pragma once

#include "game/Card.h"
#include "game/HandRules.h"
#include "platform/engine/Callbacks.h"
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace game {

class Player;

// The controller of the card table.
class GameManager final : public engine::Component {
 public:
  // --- the table hooks: what the seats call back into ----------------------
  // Class-wide slots, one set for the whole app. Each table fills them when it
  // starts, replacing the last table's handlers; the handlers are bound to
  // their table, so a slot whose table is gone is empty and a raise skips it.
  inline static engine::Callbacks<> onFinishPrepareCard;
  inline static engine::Callbacks<const Cards&> onPlayerStartIsBoomKARE;
  inline static engine::Callbacks<Player&> onPlayerCardBoom;
  inline static engine::Callbacks<Player&> onCheckPlayerAICard;

  // Opponent seats may be opened: from the player's first completed
  // arrangement in a game until the next game starts.
  bool IsCanOpenAICards = false;
  engine::Sprite sprite_infront_portail;  // the card back

  // Marks the seat a boom when both its groups are from NUM_8 to SAM, and
  // answers whether it is one; a flag set before (four of a kind) stays set.
  static bool IsCheckBoomPlayer(Player& seat);

  // The scoring rules, as the table's callers name them.
  static bool IsCardSAM(const Cards& cards) { return HandRules::IsCardSAM(cards); }
  static bool IsCardOng3(const Cards& cards) { return HandRules::IsCardOng3(cards); }
  static CardScoreType GetCardScoreType(const Cards& cards) { return HandRules::GetCardScoreType(cards); }
};

}  // namespace game
