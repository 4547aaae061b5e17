#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/Cards.h"
#include "game/GameOverData.h"
#include "game/GameRecorder.h"
#include "platform/engine/BackKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Hook.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"
#include "rules/HandRules.h"

namespace engine {
class HostObject;
class Text;
}  // namespace engine

namespace app {
class GameData;
}
class GameSystem;

namespace game {

class AlertInfo;
class GameOver;
class Player;
class TableHint;

// The controller of the card table: it starts each game (the money check,
// the shuffle, the deal, the opponents' arrangement), judges the player's
// arrangement, settles each opponent when the player opens it, keeps the
// money and its display, shows the results panel after the last opponent
// and leads back to the menu.
class GameManager final : public engine::Component {
 public:
  // --- wired with the table screen -----------------------------------------
  engine::Text* totalMoney = nullptr;
  engine::Text* moneyPerWater = nullptr;
  AlertInfo* alertInfo = nullptr;
  GameOver* gameOver = nullptr;
  Player* player = nullptr;
  engine::Sprite sprite_infront_portail;      // the card back
  engine::Sprite sprite_infront_lanscapce;    // a second card back, unused
  engine::Sprite sprite_empty_place;          // the player's up places while empty
  std::vector<Player*> playerList;            // the four seats in seat order
  Cards CardList;                             // the deck; shuffled in place every game
  std::deque<const rules::Card*> queueCards;  // this game's cards in dealing order
  engine::HostObject* buttonBack = nullptr;
  engine::HostObject* replayMark = nullptr;  // shown while the table deals a kept game again
  TableHint* tableHint = nullptr;
  // The card faces are the four-colour deck's: the saved setting, read when
  // the table starts (it is changed on the menu).
  bool fourColourDeck = false;
  engine::HostObject* deck = nullptr;  // the pile the cards are dealt from

  // --- the table hooks: what the seats call back into ----------------------
  // Class-wide slots, one set for the whole app, kept by the running engine.
  // Each table fills them when it starts, replacing the last table's
  // handlers; the handlers are bound to their table, so a slot whose table is
  // gone is empty and a raise skips it.
  inline static engine::Hook<> onFinishPrepareCard;
  inline static engine::Hook<const Cards&> onPlayerStartIsBoomKARE;
  inline static engine::Hook<Player&> onPlayerCardBoom;
  inline static engine::Hook<Player&> onCheckPlayerAICard;

  // Opponent seats may be opened: from the player's first completed
  // arrangement in a game until the next game starts.
  bool IsCanOpenAICards = false;

  app::GameData* gameData = nullptr;
  GameSystem* gameSystem = nullptr;
  // This game's results by opponent seat ID; the results panel reads this map.
  std::map<int, GameOverData> keyValuePairs;
  int index = 0;  // cursor of the opponents' arrangement pass
  // The player's split that settled the last opponent opened: the up cards'
  // positions in the hand; 0 before the first opening of a game.
  rules::Positions playedSplit = 0;

  // The deck the table plays with: the table keeps the cards, and every list
  // of the game points at them.
  void SetDeck(std::vector<rules::Card> cards);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void MoneyText();
  void MoneyPerWaterText();
  void InitailizedGame();
  void InitailizeAI();
  void RunAI(const std::vector<Player*>& list);
  void OnFinishPrepareCard();
  void PlayerCheckCardData();
  // The player's complete split has just gone back down, undone or taken
  // back: a refused split's reason goes a moment later.
  void OnCardsTakenBack();
  void OnPlayerStartIsBoomKARE(const Cards& cards);
  void OnPlayerCardBoom(Player& seat);
  void OnCheckPlayerAICard(Player& seat);
  bool IsCheckAIalready() const;
  void ShuffleCard();
  void ShareCard();
  void ClearPlayerCardData();
  void InitializedPlayer();
  void BackToMenu(engine::HostObject* button);
  // Arranges the player's hand with the cards at `up` moved up, as the
  // player's own taps would: the up cards back down first, then the two
  // cards up. An invalid arrangement's pending undo goes first, with its
  // alert, so that it cannot take the new arrangement back.
  void PlaySplit(rules::Positions up);
  // The table's timed wait for the undo and the openings: a new one cancels
  // the pending one. The results panel has a wait of its own.
  void WaitAction(float seconds, std::function<void()> action);

  // The game this table deals again, touching no money (see GameReplay), or
  // null for a table that plays new games.
  const store::GameRecord* replaying() const { return recorder_.replay(); }
  // The riel per water of this table's games: the chosen stake's, or the
  // replayed game's own.
  int Stake() const;

  // Marks the seat a boom when both its groups are from NUM_8 to SAM, and
  // answers whether it is one; a flag set before (four of a kind) stays set.
  static bool IsCheckBoomPlayer(Player& seat);

  // The scoring rules, as the table's callers name them.
  static bool IsCardSAM(const Cards& cards) { return rules::HandRules::IsCardSAM(cards); }
  static bool IsCardOng3(const Cards& cards) { return rules::HandRules::IsCardOng3(cards); }
  static rules::CardScoreType GetCardScoreType(const Cards& cards) { return rules::HandRules::GetCardScoreType(cards); }

 private:
  // The back key when nothing is in front of the table: back to the menu.
  bool OnBackKey();
  void Settle(Player& opponent, bool opponent_boom);
  void ShowResults();
  // Why a deal cannot be made from this table, or empty when it can.
  std::string DealProblem() const;

  std::deque<rules::Card> deck_;  // stable addresses for the pointers in CardList
  engine::RoutineHandle pendingWait_;
  engine::RoutineHandle resultsWait_;
  engine::BackSubscription backKey_;
  bool undoPending_ = false;          // the pending wait is an invalid arrangement's undo
  rules::Positions scoredSplit_ = 0;  // the split of the groups last scored
  GameRecorder recorder_{*this};
};

}  // namespace game
