#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class HostObject;
}

namespace app {

// The control that asks for full screen, a picture with no words: shown
// while the platform offers it (a phone's browser in a tab), gone once the
// screen is filled and where it cannot be. It sits on a host that stays
// shown and shows or hides `button`. A tap asks at once, in its own frame:
// a browser grants full screen only just after the player's touch.
class FullScreenOffer final : public engine::Component {
 public:
  // Wired by the screen's layout.
  engine::WeakRef<engine::HostObject> button;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  // A tap on the button.
  void Ask();

 private:
  void Refresh();
};

}  // namespace app
