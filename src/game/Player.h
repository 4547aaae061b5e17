#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/Cards.h"
#include "game/PlayerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"
#include "rules/HandRules.h"
#include "rules/SeatKinds.h"

namespace engine {
class HostObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CardItem;
class GameManager;
class GroupReadout;

// One seat at the table: the human player's or an opponent's. It holds the
// five dealt cards, the two scored groups, the card slots on the screen and
// the seat's marks. The player arranges by tapping slots; an opponent
// arranges itself right after the deal, by the rules' searches, and is
// opened by a tap.
class Player final : public engine::Component {
 public:
  // Called with the opponent's chosen down group, before AI() returns.
  using DownGroupCallback = std::function<void(const Cards&)>;

  // Wired with the table screen.
  int ID = 0;
  engine::HostObject* ImageGrown = nullptr;  // the boom mark
  bool IsChecked = false;                    // an opponent seat opened in this game
  GameManager* gameManager = nullptr;
  rules::PLAYERTYPE pLAYERTYPE = rules::PLAYERTYPE::PLAYER;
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
  // The seat is a boom: an opponent from its four of a kind or its opening,
  // the player from the arrangement made last (cleared when it is taken back).
  bool IsBoom = false;
  // What each group is worth, beside it: the player's as the cards are
  // moved, an opponent's once opened.
  GroupReadout* downScore = nullptr;
  GroupReadout* upScore = nullptr;
  // The player's seat only: whether the arrangement is valid, once complete.
  engine::Image* arrangementMark = nullptr;
  engine::Sprite sprite_valid;
  engine::Sprite sprite_invalid;

  // The scoring rules, as the seat's callers name them.
  static int PlayerScore(const Cards& cards) { return rules::HandRules::PlayerScore(cards); }
  static int PlayerWater(const Cards& cards) { return rules::HandRules::PlayerWater(cards); }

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
  // The player's empty up places beat twice: where the split goes. (A tap
  // on an opponent before the split calls it; so may anything that teaches
  // the split.) Filled places keep still.
  void PulseEmptyPlaces();
  // Brings the readouts and the arrangement mark up to date with the cards.
  void ShowScores();
  // The positions in the hand of the cards now up; 0 when none is.
  rules::Positions UpPositions() const;
  // The player's seat: the arrangement with the cards at `up` moved up, by
  // the taps the player would make: an up card (all go back down), then each
  // of the cards, in hand order.
  void ArrangeAs(rules::Positions up);
  void WaitAction(float seconds, std::function<void()> action);

  // --- the opponent --------------------------------------------------------
  // The searches read a hand of five cards; any other hand goes down whole,
  // with a log line.
  void AI(const DownGroupCallback& callback);
  void CheckAIDownCard(const DownGroupCallback& callback);
  // The cards of the value held exactly `count` times, in dealing order.
  std::optional<Cards> GetTheSameCard(int count) const;
  // The first three face cards, when there are three.
  std::optional<Cards> GetCardOng3() const;
  static Cards GetOnly3Card(const Cards& cards);
  // The point search: calls back with the three cards of the highest total.
  void PrepareCardData(const DownGroupCallback& callback);
  Cards GetOtherCardData(const Cards& cards) const;
  // The first three cards with the highest point total; none when every three
  // score 0.
  std::optional<Cards> ReturnLastListofCardBigger() const;
  void AIOpenCard();

 private:
  static void CollectSlots(engine::HostObject* parent, std::vector<CardItem*>& slots, bool show);
  static void FillRow(const std::vector<CardItem*>& slots, const Cards& cards, rules::CARDPOSITION row);
  std::optional<Cards> CardsOfHand(rules::Positions positions) const;
  void ShowCardBack(CardItem& slot) const;
  void ShowEmptyUp(CardItem& slot) const;
  // The player's down cards left once the up row is full stand together in
  // the row's middle; they go back to their dealt places with the up cards.
  void CloseUpDown();
  void OpenUpDown();

  engine::RoutineHandle pendingWait_;
};

}  // namespace game
