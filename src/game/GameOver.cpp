#include "game/GameOver.h"

#include <utility>

#include "app/GameSystem.h"
#include "app/ScreenNames.h"
#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "game/GameManager.h"
#include "game/Settlement.h"
#include "platform/engine/Api.h"
#include "platform/ui/Text.h"
#include "util/ZunAnimationButtonExtension.h"

namespace game {

void GameOver::OnEnable() {
  gameSystem_ = &GameSystem::Instane();
  gameSystem_->gameState = GameState::GAMEOVER;
  gameSystem_->adMobManager->adMobBanner->ShowBanner();
  if (keyValuePairs) {
    const std::pair<int, engine::Text*> texts[] = {{1, player1_coin}, {2, player2_coin}, {3, player3_coin}};
    for (const auto& [id, text] : texts) {
      auto it = keyValuePairs->find(id);
      if (text && it != keyValuePairs->end())
        text->set_text(Settlement::ResultText(it->second.water, it->second.moneyPerWater));
    }
  }
  // After every game, without a count or a timer.
  gameSystem_->adMobManager->adMobInterstitail->ShowInterstitial();
  backKey_ = engine::OnBackKey(engine::BackLayer::Panel, [this] { return OnBackKey(); });
}

void GameOver::OnDisable() {
  backKey_.Reset();
  if (GameSystem* system = gameSystem_.get()) system->adMobManager->adMobBanner->HideBanner();
}

bool GameOver::OnBackKey() {
  // After play again the panel stays up for its button's animation, and the
  // table is in front again.
  GameSystem* system = gameSystem_.get();
  if (!system || system->gameState != GameState::GAMEOVER) return false;
  BackToMenu(buttonBack);
  return true;
}

void GameOver::PlayAgain(engine::HostObject* button) {
  audio::AudioSystem::Instance().PlayVoice(audio::config::kClick);
  GameSystem::Instane().gameState = GameState::GAMEPLAY;
  // The action comes 0.35 s later: bound to the panel, it is dropped when the
  // table has been left in the meantime.
  auto again = engine::BindWeak(this, [this] {
    if (gameManager) gameManager->InitailizedGame();
    host().SetActive(false);
  });
  if (button) util::ZunAnimationButtonExtension::AnimationBobblePlay(*button, again);
}

void GameOver::BackToMenu(engine::HostObject* button) {
  audio::AudioSystem::Instance().PlayVoice(audio::config::kClick);
  GameSystem::Instane().gameState = GameState::HOME;
  if (button)
    util::ZunAnimationButtonExtension::AnimationBobblePlay(*button, [] { engine::LoadScreen(app::kMenuScreen); });
}

}  // namespace game
