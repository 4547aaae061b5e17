#pragma once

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
  void Update() override;

  // The close button: back to the menu at once, without an animation.
  void OnClick();
};

}  // namespace app
