#pragma once

#include "platform/engine/Component.h"

namespace engine {

// Its host and everything under it, drawn as one: the alpha multiplies the
// colours of the whole group. While lingering, the host is drawn even when
// hidden, so that a panel can fade away after it has closed; being hidden it
// takes no taps and runs nothing.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float alpha);
  bool lingering() const { return lingering_; }
  void set_lingering(bool lingering);

 private:
  float alpha_ = 1;
  bool lingering_ = false;
};

}  // namespace engine
