#pragma once

#include "platform/engine/Component.h"

namespace engine {
class HostObject;
}

namespace app {

// The mark on a money readout that tells the player their money is not
// being saved: shown while the store cannot keep a write (a read-only file,
// a full disk, a store of a later version of the game), gone in the frame
// after a save succeeds. It sits on the readout and shows or hides `mark`.
class SaveWarning final : public engine::Component {
 public:
  engine::HostObject* mark = nullptr;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace app
