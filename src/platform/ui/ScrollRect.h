#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Pointer.h"

namespace engine {

class HostObject;

// A viewport whose content rectangle follows the pointer's drag. The host is
// the viewport (its Image catches the pointer, also between the content's
// buttons); `content` is a child larger than it along the scrolling axes.
// Dragging moves the content's anchored position and stops where an edge of
// the content would come inside the viewport, so the content always covers
// it. A press that turns into a drag taps nothing (see EventSystem).
class ScrollRect final : public Component, public PointerHandler {
 public:
  WeakRef<HostObject> content;
  bool horizontal = true;
  bool vertical = false;

  bool HandlesDrag() const override { return true; }
  void OnDrag(Vec2 delta) override;

  // Keeps the content's anchored position inside the range in which it
  // covers the viewport.
  void Clamp();
};

}  // namespace engine
