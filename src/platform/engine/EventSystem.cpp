/*
 * Routes pointer events, in the order given, to the components that should react. A hit test over
 * a cached flat list of targets finds the topmost object, and from there the search climbs the
 * parents to the nearest handler that takes the wanted gesture. Down notes the press, Move may
 * turn it into a drag, and Up ends the drag or clicks, so the phases share the press state and
 * count on that order.
 */
#include "platform/engine/EventSystem.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Pointer.h"

namespace engine {
namespace {

// An object that scrolls its content (a scroll view) shows it only inside
// its own rectangle, as the frame's drawing cuts it: what it has scrolled out
// of sight is out of reach too, so a tap beside the view never lands on a
// hidden row.
bool ClipsChildren(const HostObject& object) {
  for (const auto& c : object.components())
    if (const PointerHandler* h = c->pointerHandler(); h && h->HandlesDrag()) return true;
  return false;
}

template <class Pred>
Component* NearestHandler(HostObject* object, Pred pred) {
  // A null object skips the loop and gives null, so callers can pass a failed hit test straight
  // in.
  for (HostObject* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (PointerHandler* h = c->pointerHandler(); h && pred(*h)) return c.get();
  return nullptr;
}

PointerHandler* AsHandler(Component* c) { return c->pointerHandler(); }

}  // namespace

HostObject* EventSystem::HitTest(Engine& engine, Vec2 point) {
  // The lists hold raw pointers into the tree, so they are dropped as soon as its version differs.
  if (targets_version_ != engine.treeVersion()) {
    targets_version_ = engine.treeVersion();
    targets_.clear();
    clips_.clear();
    CollectTargets(engine.screenRoot(), -1);
    // Collected second, so at the same point its targets win over the screen's; -1 means no clip
    // around a root.
    CollectTargets(engine.persistentRoot(), -1);
  }
  // Later targets are drawn above earlier ones.
  HostObject* top = nullptr;
  for (const Target& t : targets_)
    if (t.host != top && t.target->raycastTarget() && t.host->ContainsScreenPoint(point) && Unclipped(t.clip, point))
      top = t.host;
  return top;
}

bool EventSystem::Unclipped(int clip, Vec2 point) const {
  for (; clip >= 0; clip = clips_[clip].parent)
    if (!clips_[clip].host->ContainsScreenPoint(point)) return false;
  return true;
}

void EventSystem::CollectTargets(HostObject& object, int clip) {
  // Returning before the children are visited takes the whole subtree out of reach.
  if (!object.activeSelf() || object.destroyPending()) return;
  for (const auto& c : object.components())
    if (const PointerTarget* t = c->pointerTarget()) targets_.push_back({&object, t, clip});
  // The object's own targets were added above under the outer clip; only its children get the new
  // one.
  if (ClipsChildren(object)) {
    clips_.push_back({&object, clip});
    clip = static_cast<int>(clips_.size()) - 1;
  }
  for (const auto& child : object.children()) CollectTargets(*child, clip);
}

void EventSystem::Dispatch(Engine& engine, const std::vector<PointerEvent>& events) {
  for (const PointerEvent& e : events) {
    switch (e.phase) {
      case PointerPhase::Down: {
        HostObject* hit = HitTest(engine, e.position);
        pressed_ = NearestHandler(hit, [](PointerHandler& h) { return h.HandlesClick(); });
        dragging_.reset();
        press_point_ = last_point_ = e.position;
        // Kept apart from pressed_, so that a press on something with no click handler can still
        // begin a drag.
        pressed_any_ = hit != nullptr;
        break;
      }
      case PointerPhase::Move: {
        if (!pressed_any_) break;
        if (!dragging_) {
          const Vec2 d = e.position - press_point_;
          // Measured from the press, not the last event: moves to 6 and then 13 pixels away start
          // the drag at 13, while exactly 12 does not.
          if (std::hypot(d.x, d.y) > kDragThreshold) {
            // The drag belongs to what lay under the press, even if the pointer has left it by
            // now.
            HostObject* hit = HitTest(engine, press_point_);
            dragging_ = NearestHandler(hit, [](PointerHandler& h) { return h.HandlesDrag(); });
            if (dragging_) {
              pressed_.reset();
              // The first OnDrag thus covers the whole way from the press, threshold included.
              last_point_ = press_point_;
            }
          }
        }
        if (Component* drag = dragging_.get()) {
          AsHandler(drag)->OnDrag(e.position - last_point_);
          last_point_ = e.position;
        }
        break;
      }
      case PointerPhase::Up: {
        if (Component* drag = dragging_.get()) {
          AsHandler(drag)->OnEndDrag();
        } else if (Component* pressed = pressed_.get()) {
          HostObject* hit = HitTest(engine, e.position);
          Component* released = NearestHandler(hit, [](PointerHandler& h) { return h.HandlesClick(); });
          // Handlers are compared, not the objects hit, so press and release may land on different
          // children of one button.
          if (released == pressed) AsHandler(pressed)->OnPointerClick();
        }
        pressed_.reset();
        dragging_.reset();
        pressed_any_ = false;
        break;
      }
    }
  }
}

}  // namespace engine
