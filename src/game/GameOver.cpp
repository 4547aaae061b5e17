#include "game/GameOver.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/GameSystem.h"
#include "app/ScreenNames.h"
#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "game/GameManager.h"
#include "game/Settlement.h"
#include "game/TableHint.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "util/MoneyFormat.h"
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
    ShowAmounts();
  }
  if (splitRow) splitRow->SetActive(false);
  if (practiceMark) practiceMark->SetActive(gameManager && gameManager->replaying());
  if (gameManager && gameManager->tableHint)
    gameManager->tableHint->WhenReady(engine::BindWeak(this, [this](const rules::SplitHint& hint) { ShowSplits(hint); }));
  // After every game, without a count or a timer.
  gameSystem_->adMobManager->adMobInterstitail->ShowInterstitial();
  backKey_ = engine::OnBackKey(engine::BackLayer::Panel, [this] { return OnBackKey(); });
}

void GameOver::ShowAmounts() {
  std::int64_t total = 0;
  for (int id = 1; id <= 3; ++id) {
    auto it = keyValuePairs->find(id);
    // An opponent with no result adds nothing to the total, and its text is left alone.
    if (it == keyValuePairs->end()) continue;
    // Widened before the multiplication, since two 32-bit factors can overflow. At a stake of 500,
    // results of 3, -1 and 2 waters give 1500, -500 and 1000, a total of 2000.
    const std::int64_t amount = std::int64_t{it->second.water} * it->second.moneyPerWater;
    total += amount;
    ShowAmount(amountTexts[static_cast<std::size_t>(id - 1)], amount,
               Settlement::AmountText(it->second.water, it->second.moneyPerWater));
  }
  ShowAmount(totalText, total, util::SignedRielText(total));
}

void GameOver::ShowAmount(engine::Text* text, std::int64_t amount, const std::string& shown) {
  if (!text) return;
  text->set_text(shown);
  // A game dealt again moves no money: its amounts are practice, in no
  // colour of a win or a loss.
  const bool practice = gameManager && gameManager->replaying();
  text->set_color(practice ? evenColor : amount > 0 ? wonColor : amount < 0 ? lostColor : evenColor);
}

// Each split's expected waters, read as waters: no riel moves by them.
void GameOver::ShowSplits(const rules::SplitHint& hint) {
  if (!gameManager || !splitRow || !keyValuePairs || keyValuePairs->empty()) return;
  int played = -1;
  for (int k = 0; k < rules::kSplitCount; ++k)
    if (rules::kUpPairs[static_cast<std::size_t>(k)] == gameManager->playedSplit) played = k;
  if (played < 0) return;
  auto expected = [&](int k) {
    return Settlement::ExpectedWatersText(hint.splits[static_cast<std::size_t>(k)].expectedWaters);
  };
  splitRow->SetActive(true);
  if (playedText) playedText->set_text(expected(played));
  const bool any = hint.best >= 0;
  if (playedMark) playedMark->SetActive(played == hint.best);
  if (bestText) {
    bestText->host().SetActive(any);
    if (any) bestText->set_text(expected(hint.best));
  }
  if (bestMark) bestMark->SetActive(!any);
}

void GameOver::OnDisable() {
  // Dropped on hiding, so the key is held only while the panel is enabled; OnEnable subscribes
  // again.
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
    // The new game is set up first; hiding the panel then runs OnDisable, which takes the banner
    // down.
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
