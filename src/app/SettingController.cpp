#include "app/SettingController.h"

#include "app/GameData.h"
#include "app/GameSystem.h"
#include "app/MenuConfig.h"
#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "platform/engine/Api.h"
#include "platform/ui/Image.h"
#include "util/ZunAnimationButtonExtension.h"

namespace app {

void SettingController::OnEnable() {
  GameSystem::Instane().gameState = GameState::SETTING;
  ShowSwitches();
  backKey_ = engine::OnBackKey(engine::BackLayer::Panel, [this] { return OnBackKey(); });
}

void SettingController::OnDisable() { backKey_.Reset(); }

bool SettingController::OnBackKey() {
  // Once closing, the panel is no longer in front, though still on screen.
  if (GameSystem::Instane().gameState != GameState::SETTING) return false;
  engine::HostObject* close = buttonClose.get();
  if (!close) return false;
  Close(*close);
  return true;
}

void SettingController::SoundClick() {
  // The click plays at the volume before the change: heard when the sound
  // goes off, silent when it comes on.
  audio::AudioSystem::Instance().PlayVoice(menu_config::kClickSound);
  GameData& data = GameData::Instane();
  data.SetIsSound(data.IsSound() == 1 ? 0 : 1);
  ShowSwitches();
}

void SettingController::MusicClick() {
  audio::AudioSystem& audio = audio::AudioSystem::Instance();
  audio.PlayVoice(menu_config::kClickSound);
  GameData& data = GameData::Instane();
  data.SetIsMusic(data.IsMusic() == 1 ? 0 : 1);
  // The piece playing now goes quiet, or comes back where a piece settles.
  audio.SetVolumeBGM(data.IsMusic() == 1 ? audio::config::kMusicBedVolume : 0);
  ShowSwitches();
}

void SettingController::Close(engine::HostObject& button) {
  audio::AudioSystem::Instance().PlayVoice(menu_config::kClickSound);
  // At once, so that a held back key cannot close the panel twice while the
  // button animates.
  GameSystem::Instane().gameState = GameState::HOME;
  util::ZunAnimationButtonExtension::AnimationBobblePlay(button, engine::BindWeak(this, [this] { host().SetActive(false); }));
}

void SettingController::ShowSwitches() {
  const GameData& data = GameData::Instane();
  if (engine::Image* image = imageSounds.get()) image->set_sprite(data.IsSound() == 1 ? sprite_on : sprite_off);
  if (engine::Image* image = imageMusic.get()) image->set_sprite(data.IsMusic() == 1 ? sprite_on : sprite_off);
}

}  // namespace app
