#pragma once

#include "platform/engine/Math.h"

namespace engine {

// A component that takes part in hit-testing: while active, its rectangle
// catches the pointer and hides whatever lies below it.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual bool raycastTarget() const = 0;
};

// A component that reacts to the pointer on its host or on any element below
// it in the hierarchy. The nearest handler above the hit element gets the
// click; the nearest one that takes drags gets a drag.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesClick() const { return false; }
  virtual void OnPointerClick() {}
  virtual bool HandlesDrag() const { return false; }
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnEndDrag() {}
};

}  // namespace engine
