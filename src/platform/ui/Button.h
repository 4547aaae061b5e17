#pragma once

#include "platform/engine/Callbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"

namespace engine {

// A tap target on its host's rectangle (the host's Image catches the
// pointer). A tap runs the onClick handlers.
class Button final : public Component, public PointerHandler {
 public:
  Callbacks<> onClick;

  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }

  bool HandlesClick() const override { return true; }
  void OnPointerClick() override {
    if (interactable_) onClick.Invoke();
  }

 private:
  bool interactable_ = true;
};

}  // namespace engine
