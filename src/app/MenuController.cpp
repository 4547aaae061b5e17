/*
 * Runs the main menu: button taps, the money readout, the gift that signals a ready video, and the
 * back key. A tap goes through ClickThen, which plays the click and hands the real action to the
 * button's animation. Start fetches the shared GameSystem and GameData and hooks into the video
 * manager's class-wide callbacks; from then on a finished video pays the reward and refreshes the
 * readout, and availability reports start or pause the gift's shaking.
 */
#include "app/MenuController.h"

#include <cmath>

#include "ads/VideoAdsManager.h"
#include "app/DialogTexts.h"
#include "app/GameData.h"
#include "app/GameDialog.h"
#include "app/GameSystem.h"
#include "app/MoneyReadout.h"
#include "app/SettingController.h"
#include "audio/AudioSystem.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "util/Helper.h"
#include "util/ZunAnimationButtonExtension.h"

namespace app {

void MenuController::OnEnable() {
  backKey_ = engine::OnBackKey(engine::BackLayer::Screen, [this] { return OnBackKey(); });
}

// Gives up the key registration made in OnEnable, so a disabled menu does not answer the back key.
void MenuController::OnDisable() { backKey_.Reset(); }

void MenuController::Start() {
  gameSystem = &GameSystem::Instane();
  gameData = &GameData::Instane();
  // Each replaces whatever the list held. The handlers are bound to this
  // menu: a video result that arrives once the menu is gone reaches nothing.
  VideoAdsManager::OnFinished.Set(this, [this] { OnFinished(); });
  // Reports of false matter as well: they pause the gift's shaking while the poll is still waiting
  // for a video.
  VideoAdsManager::onVideoAvailable.Set(this, [this](bool ready) { OnVideoAvailable(ready); });
  if (engine::HostObject* play = buttonPlay.get()) util::ZunAnimationButtonExtension::Bound(*play);
  MoneyText();
  // The poll falls silent after its first ready report, so a menu opened later would not hear of a
  // video already waiting; it asks once itself.
  if (VideoAdsManager* video = gameSystem->videoAdsManager.get(); video && video->IsReady()) OnVideoAvailable(true);
  gameSystem->adMobManager->adMobBanner->ShowBanner();
  // The app state outlives the screen, and OnBackKey acts only in HOME, so a state left by another
  // screen must be reset here.
  gameSystem->gameState = GameState::HOME;
}

void MenuController::Update() {
  if (engine::HostObject* wheel = wheels.get()) {
    // Turning without end, to be looked at rather than waited for.
    const engine::Engine::AmbientScope ambient(engine::Current());
    // The remainder keeps the sign and the overshoot: 359 degrees plus a step of 2 becomes 1, not
    // 0, so the wheel does not jump.
    engine::Vec3 angles = wheel->localEulerAngles();
    // Kept within a turn, so that a menu left open for days turns as smoothly.
    angles.z = std::fmod(angles.z + speed * engine::DeltaTime(), 360.0f);
    wheel->SetLocalEulerAngles(angles);
  }
}

bool MenuController::OnBackKey() {
  // The handler is registered in OnEnable but gameSystem is filled in Start, hence the null check.
  if (!gameSystem || gameSystem->gameState != GameState::HOME) return false;
  ShowMessageQuit();
  return true;
}

void MenuController::PlayGame(engine::HostObject& button) {
  // Asked for at the tap, before the level panel opens, to use the time the player spends choosing
  // a stake.
  engine::PaintAhead(tablePictures);
  ClickThen(button, &MenuController::OpenLevelSelect);
}
void MenuController::Setting(engine::HostObject& button) { ClickThen(button, &MenuController::OpenSetting); }
void MenuController::Rate(engine::HostObject& button) { ClickThen(button, &MenuController::OpenRate); }
void MenuController::MoreGame(engine::HostObject& button) { ClickThen(button, &MenuController::OpenMoreGame); }
void MenuController::Statistics(engine::HostObject& button) { ClickThen(button, &MenuController::OpenStatistics); }

void MenuController::ShowVideoAdsReward(engine::HostObject& button) {
  // The gift rests from the tap on, whether or not a video is shown; it shakes again when
  // availability is next reported as true.
  if (engine::HostObject* gift = buttonGift.get()) Helper::ShakePause(*gift);
  ClickThen(button, &MenuController::ShowVideo);
}

// Reads the store afresh, so it has to be called after each change of money made here. The
// shortage sign shows below 100 * 8 = 800 riel, so a new player's 1000 leaves it hidden.
void MenuController::MoneyText() {
  engine::Text* text = coinText.get();
  GameData* data = gameData.get();
  if (text && data) MoneyReadout::Show(*text, data->Money());
  // The smallest stake's sum, as its button's money check asks it.
  if (engine::HostObject* shown = moneyShort.get(); shown && data)
    shown->SetActive(data->Money() < data->moneyPlay.front() * GameData::kStakeEntryMultiple);
}

void MenuController::ShowMessageQuit() {
  GameDialog().ShowConfirmDialog(*this, texts::kTitle, texts::kQuitMessage, [](bool confirmed) {
    if (confirmed) engine::QuitApp();
  });
}

void MenuController::OnFinished() {
  // A reward is never dropped, whether or not this menu has started.
  GameData::Instane().AddMoney(menu_config::kVideoReward);
  MoneyText();
}

void MenuController::OnVideoAvailable(bool isAvaible) {
  engine::HostObject* gift = buttonGift.get();
  if (!gift) return;
  if (isAvaible) {
    Helper::Shake(*gift);
  } else {
    Helper::ShakePause(*gift);
  }
}

void MenuController::ClickThen(engine::HostObject& button, void (MenuController::*action)()) {
  audio::AudioSystem::Instance().PlayVoice(menu_config::kClickSound);
  // The action runs from the animation's callback, not here, and is bound weakly because the menu
  // may be gone by then.
  util::ZunAnimationButtonExtension::AnimationBobblePlay(button, engine::BindWeak(this, [this, action] { (this->*action)(); }));
}

void MenuController::OpenLevelSelect() {
  if (engine::HostObject* panel = panelLevelSelect.get()) panel->SetActive(true);
}

void MenuController::OpenSetting() {
  if (SettingController* setting = settingController.get()) setting->host().SetActive(true);
}

void MenuController::OpenStatistics() {
  if (engine::HostObject* panel = panelStatistics.get()) panel->SetActive(true);
}

void MenuController::OpenRate() { engine::OpenURL(rateURL); }
void MenuController::OpenMoreGame() { engine::OpenURL(moreGameURL); }
void MenuController::ShowVideo() {
  // ShowAd checks readiness itself, so a tap with no video ready ends here without effect.
  if (VideoAdsManager* video = GameSystem::Instane().videoAdsManager.get()) video->ShowAd();
}

}  // namespace app
