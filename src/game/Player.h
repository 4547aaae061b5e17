#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/Card.h"
#include "game/HandRules.h"
#include "game/PlayerData.h"
#include "game/SeatKinds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"

namespace engine {
class HostObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CardItem;
class GameManager;

// One seat at the table: the human player's or an opponent's. It holds the
// five dealt cards, the two scored groups, the card slots on the screen and
// the seat's marks. The player arranges by tapping slots; an opponent
// arranges itself right after the deal and is opened by a tap.
class Player final : public engine::Component {
 public:
  // Called with the opponent's chosen down group, before AI() returns.
  using DownGroupCallback = std::function<void(const Cards&)>;

  // Wired with the table screen.
  int ID = 0;
  engine::HostObject* ImageGrown = nullptr;  // the boom mark
  bool IsChecked = false;                    // an opponent seat opened in this game
  GameManager* gameManager = nullptr;
  PLAYERTYPE pLAYERTYPE = PLAYERTYPE::PLAYER;
  int scorePlayer = 0;
  Cards playerCardList;  // the dealt cards, in dealing order
  engine::Image* imageAlert = nullptr;  // the result image
  engine::Sprite sprite_Eat;             // the player won waters against this seat
  engine::Sprite sprite_Return;          // the player lost waters
  engine::Sprite sprite_eat_and_return;  // a draw
  engine::HostObject* upParent = nullptr;
  engine::HostObject* downParent = nullptr;
  std::vector<CardItem*> ImageCardUpList;
  std::vector<CardItem*> ImageCardDownList;
  PlayerData PlayerUpData;
  PlayerData PlayerDownData;
  engine::Text* descriptionText = nullptr;  // the result label; its parent is the label's frame
  bool IsBoom = false;

  // Working state of the opponent's point search; nothing reads it once the
  // arrangement is made.
  int index_pointer_1 = 0;
  int index_pointer_2 = 0;
  const Card* Card_pointer_1 = nullptr;
  const Card* Card_pointer_2 = nullptr;
  std::vector<Cards> Results;
  Cards tempData;

  // The scoring rules, as the seat's callers name them.
  static int PlayerScore(const Cards& cards) { return HandRules::PlayerScore(cards); }
  static int PlayerWater(const Cards& cards) { return HandRules::PlayerWater(cards); }

  void Awake() override;

  // --- slots and the player's arrangement ---------------------------------
  void GetCardUp();
  void GetCardDown();
  void ResetCardSprite();
  void InitializedPlayer();
  void SetCard();
  void SetDataToCardUp(CardItem& slot);
  CardItem* GetCardItemUpNotData() const;
  void SetDataCardUpToCardDown();
  void ShowAlert(int total_water);
  void WaitAction(float seconds, std::function<void()> action);

  // --- the opponent --------------------------------------------------------
  void AI(const DownGroupCallback& callback);
  void CheckAIDownCard(const DownGroupCallback& callback);
  std::optional<Cards> GetTheSameCard(int count) const;
  std::optional<Cards> GetCardOng3() const;
  static Cards GetOnly3Card(const Cards& cards);
  void PrepareCardData(const DownGroupCallback& callback);
  Cards GetOtherCardData(const Cards& cards) const;
  const Cards* ReturnLastListofCardBigger() const;
  void AIOpenCard();

 private:
  static void CollectSlots(engine::HostObject* parent, std::vector<CardItem*>& slots, bool show);
  static void FillRow(const std::vector<CardItem*>& slots, const Cards& cards, CARDPOSITION row);
  void ShowCardBack(CardItem& slot) const;

  engine::RoutineHandle pendingWait_;
};

}  // namespace game
