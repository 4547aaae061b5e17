#pragma once

#include "platform/engine/BackKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class HostObject;
}

namespace app {

// The stake panel: the row of stake buttons, which scrolls sideways inside
// it, and the close button. The back key closes it.
class SelectMoney final : public engine::Component {
 public:
  // The row of stake buttons; its horizontal anchored position is the scroll
  // offset.
  engine::WeakRef<engine::HostObject> content;

  void OnEnable() override;
  void OnDisable() override;

  // The close button: back to the menu at once, without an animation.
  void OnClick();

 private:
  // The back key while the panel is in front; as the close button.
  bool OnBackKey();

  engine::BackSubscription backKey_;
};

}  // namespace app
