#pragma once

#include "platform/engine/HostObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "util/Action.h"

namespace util {

// Move and scale animations of scene objects and rectangles. `oncompleted`
// (possibly empty) is the tween's completion action: it runs when the tween
// reaches its target, only while the object lives, never after a cancel.
// An action that touches another object should be bound to it
// (engine::BindWeak). The ping-pong forms loop without end and so never
// complete.
class GameObjectAnimation {
 public:
  // A scale to `scale` in 0.8 s, and from 0.12 s on a settle to 0.7 in 0.9 s.
  static void BoundTop(engine::HostObject& object, engine::Vec3 scale);
  // A swell to 0.75 in 1 s, then a pulse to 0.7 and back without end.
  static void Bound(engine::HostObject& object);

  static void MoveToPingPong(engine::HostObject& object, engine::Vec3 position_, float time, tween::Ease easeType,
                             Action oncompleted);
  static void MoveToLocalPingPong(engine::HostObject& object, engine::Vec3 position_, float time,
                                  tween::Ease easeType, Action oncompleted);
  // The world position.
  static void MoveTo(engine::HostObject& object, engine::Vec3 position_, float time, tween::Ease easeType,
                     Action oncompleted);
  static void MoveToLocal(engine::HostObject& object, engine::Vec3 position_, float time, tween::Ease easeType,
                          Action oncompleted);
  static void ScaleTo(engine::HostObject& object, engine::Vec3 scale_, float time, tween::Ease easeType,
                      Action oncompleted);
  // The curve comes before the delay here, unlike the rectangle's MoveTo.
  static void ScaleTo(engine::HostObject& object, engine::Vec3 scale_, float time, tween::Ease easeType,
                      float time_delay, Action oncompleted);
  // The anchored position of a rectangle (a two-number target).
  static void MoveTo(engine::HostObject& recttransform, engine::Vec2 position_, float time, tween::Ease easeType,
                     Action oncompleted);
  static void MoveTo(engine::HostObject& recttransform, engine::Vec2 position_, float time, float time_delay,
                     tween::Ease easeType, Action oncompleted);
};

}  // namespace util
