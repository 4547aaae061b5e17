#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Image;
}

namespace app {

// The settings panel's switch for the four-colour deck: every suit its own
// colour, so that two suits of one colour are not mistaken for each other on
// a small screen. Saved at once; the table reads it when it opens.
class FourColourSwitch final : public engine::Component {
 public:
  // Wired by the screen's layout.
  engine::WeakRef<engine::Image> image;
  engine::Sprite sprite_off;
  engine::Sprite sprite_on;

  // Each time the panel shows.
  void OnEnable() override;
  // A tap on the switch.
  void OnClick();

 private:
  void Show();
};

}  // namespace app
