#include "game/GameOver.h"

#include "game/GameManager.h"
#include "game/Settlement.h"
#include "platform/engine/Api.h"
#include "platform/ui/Text.h"

namespace game {

void GameOver::OnEnable() {
  if (keyValuePairs) {
    const std::pair<int, engine::Text*> texts[] = {{1, player1_coin}, {2, player2_coin}, {3, player3_coin}};
    for (const auto& [id, text] : texts) {
      auto it = keyValuePairs->find(id);
      if (text && it != keyValuePairs->end()) text->set_text(Settlement::ResultText(it->second.water, it->second.moneyPerWater));
    }
  }
}

void GameOver::OnDisable() {}

void GameOver::Update() {}

void GameOver::PlayAgain(engine::HostObject* /*button*/) {}

void GameOver::BackToMenu(engine::HostObject* /*button*/) {}

}  // namespace game
