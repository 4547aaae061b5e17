#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

namespace engine {

class Component;
class Engine;
class HostObject;
class PointerTarget;

// Turns pointer events into clicks and drags on the elements under them.
// A press and a release on the same handler, with no drag in between, is a
// click; a move of more than `kDragThreshold` pixels starts a drag instead.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 12.0f;

  void Dispatch(Engine& engine, const std::vector<PointerEvent>& events);
  // The topmost active element that catches the pointer at `point`, or null.
  HostObject* HitTest(Engine& engine, Vec2 point);

 private:
  struct Target {
    HostObject* host;
    const PointerTarget* target;
    int clip;  // the innermost scroll view around it in clips_, or -1
  };
  struct Clip {
    HostObject* host;
    int parent;
  };
  void CollectTargets(HostObject& object, int clip);
  bool Unclipped(int clip, Vec2 point) const;

  // The active elements' pointer targets, in drawing order, kept while the
  // tree keeps its shape.
  std::vector<Target> targets_;
  std::vector<Clip> clips_;
  std::uint64_t targets_version_ = 0;

  WeakRef<Component> pressed_;  // click handler under the press
  WeakRef<Component> dragging_;
  Vec2 press_point_;
  Vec2 last_point_;
  bool pressed_any_ = false;
};

}  // namespace engine
