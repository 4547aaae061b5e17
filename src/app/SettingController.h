#pragma once

#include "platform/engine/BackKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Sprite.h"

namespace engine {
class HostObject;
class Image;
}  // namespace engine

namespace app {

// The settings panel: the sound switch, the music switch and the close
// button. The back key closes it as the close button does.
class SettingController final : public engine::Component {
 public:
  // Wired by the screen's layout. Both switches show the same two pictures.
  engine::WeakRef<engine::Image> imageSounds;
  engine::WeakRef<engine::Image> imageMusic;
  engine::Sprite sprite_off;
  engine::Sprite sprite_on;
  engine::WeakRef<engine::HostObject> buttonClose;

  void OnEnable() override;
  void OnDisable() override;

  // A tap on the sound switch: short sounds started after it follow it.
  void SoundClick();
  // A tap on the music switch: the music follows it at once, and so does
  // every piece started after it. Short sounds do not.
  void MusicClick();
  // The close button, or the back key with the close button.
  void Close(engine::HostObject& button);

 private:
  void ShowSwitches();
  // The back key while the panel is in front: the close button's action.
  bool OnBackKey();

  engine::BackSubscription backKey_;
};

}  // namespace app
