#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"
#include "util/Motion.h"

namespace engine {
class Image;
}

namespace app {

// The settings panel's speed switch: its picture shows the pace the game's
// motions play at (normal, fast or off), and each tap steps to the next,
// sets it for the rest of the run and saves it.
class SpeedSwitch final : public engine::Component {
 public:
  // Wired by the screen's layout; the switch's image is on its host.
  engine::Sprite sprite_normal;
  engine::Sprite sprite_fast;
  engine::Sprite sprite_off;

  void OnEnable() override;
  void OnClick();

 private:
  void ShowSwitch();
};

// Normal, then fast, then off, then normal again.
util::MotionSpeed NextMotionSpeed(util::MotionSpeed speed);

}  // namespace app
