#pragma once

#include "platform/engine/BackKey.h"
#include "platform/engine/Component.h"

namespace game {

// A panel over the menu that its close button, or the back key while it is
// in front, closes at once. Each time it opens it fills itself (Opened).
class ClosablePanel : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // The close button: the click, and the panel goes.
  void Close();

 protected:
  virtual void Opened() {}

 private:
  engine::BackSubscription backKey_;
};

}  // namespace game
