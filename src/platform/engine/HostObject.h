#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Engine;

// A named node of a screen: children, components, an active flag and a
// rectangle. Coordinates are logical pixels with y growing upwards.
//
// The rectangle: `anchor` is a point of the parent's rectangle (0..1 on each
// axis) and `anchoredPosition` the offset of this object's pivot from it;
// `pivot` is the point of this rectangle (0..1) that sits there; `size` is
// the unscaled width and height. The local position is the pivot relative to
// the parent's pivot, and the world position the pivot on the screen.
class HostObject final : public Object {
 public:
  HostObject(Engine& engine, std::string name);
  ~HostObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  // --- hierarchy -----------------------------------------------------------
  HostObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<HostObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  HostObject& child(std::size_t i) const { return *children_.at(i); }
  HostObject& CreateChild(std::string name);
  // Moves this object (with its subtree) under `new_parent`, keeping its
  // rectangle values.
  void SetParent(HostObject& new_parent);
  // Moves this object to the end of its parent's children, where it is drawn
  // and hit-tested above its siblings (a modal brought to the front).
  void SetAsLastSibling();
  // The first object of this subtree (itself included, depth first) with the
  // name, or null.
  HostObject* Find(std::string_view name);
  HostObject* root();

  // --- activity ------------------------------------------------------------
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Marked by Destroy; swept at the frame's switch point.
  bool destroyPending() const { return destroy_pending_; }

  // --- components ----------------------------------------------------------
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // --- rectangle -----------------------------------------------------------
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 size() const;
  void SetSize(Vec2 size);
  // On a stretched axis the rectangle follows its parent's size (the
  // screen's, at the top), SetSize's value added to it: a layer that fills
  // the screen, whatever the screen's shape.
  void SetStretch(bool x, bool y);
  Vec2 anchoredPosition() const { return anchored_; }
  void SetAnchoredPosition(Vec2 position);
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  // Euler angles in degrees; the UI turns only about z.
  Vec3 localEulerAngles() const { return euler_; }
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 position() const;
  void SetPosition(Vec3 world);

  // The map from this rectangle's own coordinates (origin at its pivot) to the
  // screen; kept until this object or one above it moves.
  Affine2 worldTransform() const;
  // Lower-left corner of the rectangle in its own coordinates.
  Vec2 rectMin() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y};
  }
  bool ContainsScreenPoint(Vec2 screen) const;

  Engine& engine() const { return engine_; }

  // Marks the object to be destroyed at the frame's switch point.
  static void Destroy(HostObject* object);

 private:
  friend class Engine;

  void Attach(std::unique_ptr<Component> component);
  Vec2 AnchorOffsetInParent() const;
  void Changed();
  // A rectangle value changed: the world transforms here and below are stale.
  void RectChanged();
  void InvalidateWorld();

  Engine& engine_;
  std::string name_;
  HostObject* parent_ = nullptr;
  std::vector<std::unique_ptr<HostObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroy_pending_ = false;

  Vec2 anchor_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_{100, 100};
  bool stretch_x_ = false, stretch_y_ = false;
  Vec2 anchored_{};
  Vec3 scale_{1, 1, 1};
  Vec3 euler_{};
  float z_ = 0;

  mutable Affine2 world_;
  mutable bool world_valid_ = false;
};

}  // namespace engine
