#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/GameOverData.h"
#include "platform/engine/BackKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "rules/SplitHint.h"

namespace engine {
class HostObject;
class Text;
}  // namespace engine
class GameSystem;

namespace game {

class GameManager;

// The results panel that ends a game: the result against each opponent and
// what it came to in riel, the game's total, the expected waters of the
// split played beside those of the best split, the banner while it is
// shown, an interstitial each time, and two ways on: another game at the
// same table, or back to the menu.
class GameOver final : public engine::Component {
 public:
  // Wired with the table screen.
  GameManager* gameManager = nullptr;
  engine::Text* player1_coin = nullptr;
  engine::Text* player2_coin = nullptr;
  engine::Text* player3_coin = nullptr;
  engine::HostObject* buttonBack = nullptr;
  std::array<engine::Text*, 3> amountTexts{};  // the riel won or lost against opponents 1 to 3
  engine::Text* totalText = nullptr;
  engine::Color wonColor;  // the colours of a sum won, lost and of nothing
  engine::Color lostColor;
  engine::Color evenColor;
  engine::HostObject* splitRow = nullptr;  // shown once the hint's answer is there
  engine::Text* playedText = nullptr;
  engine::HostObject* playedMark = nullptr;  // the split played was the best
  engine::Text* bestText = nullptr;
  engine::HostObject* bestMark = nullptr;  // instead of the best when no split is valid
  // Beside the title while the table deals a kept game again: practice.
  engine::HostObject* practiceMark = nullptr;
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
  void ShowAmounts();
  void ShowAmount(engine::Text* text, std::int64_t amount, const std::string& shown);
  void ShowSplits(const rules::SplitHint& hint);

  // Held weakly: the panel may be hidden as the app goes down.
  engine::WeakRef<GameSystem> gameSystem_;
  engine::BackSubscription backKey_;
};

}  // namespace game
