#pragma once

#include "platform/engine/Object.h"

namespace engine {

class HostObject;
class PointerHandler;
class PointerTarget;

// Behaviour attached to a host object. The engine calls, in this order:
// Awake once when the host is first active in a live screen, OnEnable each
// time the host becomes active, Start once before the first Update, Update
// once per frame while active, OnDisable each time it becomes inactive, and
// OnDestroy once when the host is destroyed at the frame's switch point.
class Component : public Object {
 public:
  ~Component() override = default;

  HostObject& host() const { return *host_; }
  // This component as a hit-testing target, or as a taker of clicks and
  // drags, or null: found once, when it is attached, rather than by a cast
  // at every gathering of targets and every press.
  const PointerTarget* pointerTarget() const { return pointer_target_; }
  PointerHandler* pointerHandler() const { return pointer_handler_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The default does nothing and says so: the engine then stops calling it,
  // so that a still frame costs only the components that act in it. An
  // override therefore never calls it.
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class HostObject;
  friend class Engine;

  HostObject* host_ = nullptr;
  const PointerTarget* pointer_target_ = nullptr;
  PointerHandler* pointer_handler_ = nullptr;
  bool awoken_ = false;
  bool enabled_ = false;  // OnEnable delivered and not yet balanced by OnDisable
  bool started_ = false;
  bool updates_ = true;  // false once the default Update has run
};

}  // namespace engine
