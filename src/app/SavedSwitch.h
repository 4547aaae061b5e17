#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Image;
}

namespace app {

class GameData;

// A settings switch for one saved on/off value (1 on): the four-colour deck,
// the first-game guide. A tap flips it and saves it at once; what reads it
// (the table, when it opens) follows from then on.
class SavedSwitch final : public engine::Component {
 public:
  // Wired by the screen's layout.
  engine::WeakRef<engine::Image> image;
  engine::Sprite sprite_off;
  engine::Sprite sprite_on;
  int (GameData::*read)() const = nullptr;
  void (GameData::*write)(int) = nullptr;

  // Each time the panel shows.
  void OnEnable() override;
  // A tap on the switch.
  void OnClick();

 private:
  bool On() const;
  void Show();
};

}  // namespace app
