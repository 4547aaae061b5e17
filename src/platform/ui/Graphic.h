#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Pointer.h"

namespace engine {

// Something drawn on its host's rectangle: a colour, and whether it catches
// the pointer.
class Graphic : public Component, public PointerTarget {
 public:
  Color color() const { return color_; }
  void set_color(Color color);
  bool raycastTarget() const override { return raycast_target_; }
  void set_raycastTarget(bool on) { raycast_target_ = on; }

 protected:
  explicit Graphic(bool raycast_target) : raycast_target_(raycast_target) {}
  void Changed();

 private:
  Color color_{};
  bool raycast_target_;
};

}  // namespace engine
