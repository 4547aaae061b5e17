/*
 * Maintains a tree of rectangles in which each parent owns its children. Structural edits tell the
 * engine that the tree changed; SetParent and SetActive also compare whether the object was live
 * and active before and after, and activate or deactivate the subtree only on a real transition.
 * Rectangle setters drop the cached world transforms of the object and its subtree, and
 * worldTransform rebuilds them from the parent down when next asked. Destroy only marks an object.
 */
#include "platform/engine/HostObject.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Pointer.h"

namespace engine {

HostObject::HostObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

HostObject::~HostObject() = default;

HostObject& HostObject::CreateChild(std::string name) {
  children_.push_back(std::make_unique<HostObject>(engine_, std::move(name)));
  HostObject& child = *children_.back();
  child.parent_ = this;
  engine_.TreeChanged();
  Changed();
  return child;
}

void HostObject::SetParent(HostObject& new_parent) {
  if (&new_parent == parent_ || &new_parent == this) return;
  for (HostObject* p = &new_parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Must be read before the unlinking below, because activeInHierarchy follows parent_.
  const bool was_live = engine_.IsLive(*this) && activeInHierarchy();
  std::unique_ptr<HostObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership moves out of the slot first, so that erasing the emptied slot does not delete this
    // object.
    self = std::move(*it);
    siblings.erase(it);
  }
  if (!self) return;  // a root is owned by the engine and is never moved
  parent_ = &new_parent;
  new_parent.children_.push_back(std::move(self));
  const bool now_live = engine_.IsLive(*this) && activeInHierarchy();
  // Comes before activation, so that code run there reads positions under the new parent.
  InvalidateWorld();
  engine_.TreeChanged();
  if (now_live && !was_live) engine_.ActivateTree(*this);
  if (was_live && !now_live) engine_.DeactivateTree(*this);
  Changed();
}

void HostObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Moves this object last and keeps the others in order: B in [A, B, C, D] gives [A, C, D, B].
  std::rotate(it, it + 1, siblings.end());
  engine_.TreeChanged();
  Changed();
}

HostObject* HostObject::Find(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children_)
    if (HostObject* found = child->Find(name)) return found;
  return nullptr;
}

HostObject* HostObject::root() {
  HostObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool HostObject::activeInHierarchy() const {
  for (const HostObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void HostObject::SetActive(bool active) {
  if (active_ == active) return;
  // Under an inactive parent both `was` and `now` are false, so the flag changes without
  // activating or deactivating anything.
  const bool was = engine_.IsLive(*this) && activeInHierarchy();
  active_ = active;
  engine_.TreeChanged();
  const bool now = engine_.IsLive(*this) && activeInHierarchy();
  if (now && !was) engine_.ActivateTree(*this);
  if (was && !now) engine_.DeactivateTree(*this);
  Changed();
}

void HostObject::Attach(std::unique_ptr<Component> component) {
  component->host_ = this;
  // Both casts are done once and kept; each is null when the component does not implement that
  // interface.
  component->pointer_target_ = dynamic_cast<const PointerTarget*>(component.get());
  component->pointer_handler_ = dynamic_cast<PointerHandler*>(component.get());
  Component* raw = component.get();
  components_.push_back(std::move(component));
  engine_.TreeChanged();
  if (engine_.IsLive(*this) && activeInHierarchy()) {
    // Awake runs component code that may remove the component, enable it or deactivate this
    // object, so all three are checked again before OnEnable.
    WeakRef<Component> ref(raw);
    raw->awoken_ = true;
    raw->Awake();
    if (ref && !raw->enabled_ && activeInHierarchy()) {
      raw->enabled_ = true;
      raw->OnEnable();
    }
  }
  Changed();
}

void HostObject::SetAnchor(Vec2 anchor) { anchor_ = anchor; RectChanged(); }
void HostObject::SetPivot(Vec2 pivot) { pivot_ = pivot; RectChanged(); }
void HostObject::SetSize(Vec2 size) { size_ = size; RectChanged(); }
void HostObject::SetStretch(bool x, bool y) {
  stretch_x_ = x;
  stretch_y_ = y;
  RectChanged();
}

Vec2 HostObject::size() const {
  if (!stretch_x_ && !stretch_y_) return size_;
  // Resolved on each call, up through stretched ancestors. With a parent 1280 wide, a stretched
  // size_.x of -40 gives 1240.
  const Vec2 room = parent_ ? parent_->size() : engine_.screenSize();
  return {stretch_x_ ? room.x + size_.x : size_.x, stretch_y_ ? room.y + size_.y : size_.y};
}
void HostObject::SetAnchoredPosition(Vec2 position) { anchored_ = position; RectChanged(); }
void HostObject::SetLocalScale(Vec3 scale) { scale_ = scale; RectChanged(); }
void HostObject::SetLocalEulerAngles(Vec3 degrees) { euler_ = degrees; RectChanged(); }

Vec2 HostObject::AnchorOffsetInParent() const {
  if (!parent_) {
    const Vec2 screen = engine_.screenSize();
    return {anchor_.x * screen.x, anchor_.y * screen.y};
  }
  const Vec2 min = parent_->rectMin();
  const Vec2 room = parent_->size();
  // In coordinates whose origin is the parent's pivot: a parent 200 wide with pivot 0.5 has min.x
  // -100, so anchor 1 lands at 100.
  return {min.x + anchor_.x * room.x, min.y + anchor_.y * room.y};
}

Vec3 HostObject::localPosition() const {
  const Vec2 p = AnchorOffsetInParent() + anchored_;
  return {p.x, p.y, z_};
}

void HostObject::SetLocalPosition(Vec3 position) {
  // Stored relative to the anchor, so a later change of the parent's size still carries the object
  // along.
  anchored_ = position.xy() - AnchorOffsetInParent();
  z_ = position.z;
  RectChanged();
}

Affine2 HostObject::worldTransform() const {
  if (world_valid_) return world_;
  const Vec3 lp = localPosition();
  const float rad = euler_.z * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  // Scales first, then turns: 90 degrees with scale (2, 1) gives ax (0, 2) and ay (-1, 0).
  const Affine2 local{{lp.x, lp.y}, {c * scale_.x, s * scale_.x}, {-s * scale_.y, c * scale_.y}};
  // Asking the parent first makes its cache valid before this one, which InvalidateWorld relies on
  // to stop early.
  world_ = parent_ ? parent_->worldTransform().Then(local) : local;
  world_valid_ = true;
  return world_;
}

void HostObject::InvalidateWorld() {
  // A valid transform has a valid parent, so an invalid one has no valid
  // descendants: the walk stops there.
  if (!world_valid_) return;
  world_valid_ = false;
  for (const auto& child : children_) child->InvalidateWorld();
}

Vec3 HostObject::position() const {
  const Vec2 o = worldTransform().origin;
  float z = 0;
  // Depth is a plain sum up the tree, untouched by scale or rotation.
  for (const HostObject* p = this; p; p = p->parent_) z += p->z_;
  return {o.x, o.y, z};
}

void HostObject::SetPosition(Vec3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  Affine2 inverse;
  const Vec3 parent_world = parent_->position();
  Vec2 local = world.xy();
  // If the parent's map cannot be inverted, as with a zero scale, the world x and y are used as
  // local ones.
  if (parent_->worldTransform().Invert(inverse)) local = inverse.Apply(world.xy());
  SetLocalPosition({local.x, local.y, world.z - parent_world.z});
}

bool HostObject::ContainsScreenPoint(Vec2 screen) const {
  Affine2 inverse;
  if (!worldTransform().Invert(inverse)) return false;
  const Vec2 p = inverse.Apply(screen);
  const Vec2 min = rectMin(), s = size();
  // The point is now in local coordinates, so the unscaled size applies. Edges count as inside:
  // size 100 with pivot 0.5 accepts -50 to 50.
  return p.x >= min.x && p.y >= min.y && p.x <= min.x + s.x && p.y <= min.y + s.y;
}

void HostObject::Destroy(HostObject* object) {
  if (!object || object->destroy_pending_) return;
  // Only this object is marked, not its children; the engine's own flag records that something is
  // waiting.
  object->destroy_pending_ = true;
  object->engine_.destroy_pending_ = true;
  object->engine_.TreeChanged();
}

void HostObject::Changed() { engine_.MarkChanged(); }

void HostObject::RectChanged() {
  // The pivot and size move the children's anchors; the rest moves this
  // object and so its children.
  InvalidateWorld();
  Changed();
}

}  // namespace engine
