#pragma once

#include <map>

#include "game/GameOverData.h"
#include "platform/engine/BackKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class HostObject;
class Text;
}  // namespace engine
class GameSystem;

namespace game {

class GameManager;

// The results panel that ends a game: the result against each opponent, the
// banner while it is shown, an interstitial each time, and two ways on:
// another game at the same table, or back to the menu.
class GameOver final : public engine::Component {
 public:
  // Wired with the table screen.
  GameManager* gameManager = nullptr;
  engine::Text* player1_coin = nullptr;
  engine::Text* player2_coin = nullptr;
  engine::Text* player3_coin = nullptr;
  engine::HostObject* buttonBack = nullptr;
  // The table's own results map, not a copy.
  const std::map<int, GameOverData>* keyValuePairs = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void SetData(const std::map<int, GameOverData>& results) { keyValuePairs = &results; }
  void PlayAgain(engine::HostObject* button);
  void BackToMenu(engine::HostObject* button);

 private:
  // The back key while the panel is in front: back to the menu.
  bool OnBackKey();

  // Held weakly: the panel may be hidden as the app goes down.
  engine::WeakRef<GameSystem> gameSystem_;
  engine::BackSubscription backKey_;
};

}  // namespace game
