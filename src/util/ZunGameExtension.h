#pragma once

#include "platform/engine/HostObject.h"
#include "platform/engine/Math.h"

namespace util {

// Position shortcuts: three numbers are a scene object's world position, two
// numbers a rectangle's anchored position.
class ZunGameExtension {
 public:
  static void SetPosition(engine::HostObject& object, float x, float y, float z);
  static void SetPosition(engine::HostObject& object, engine::Vec3 position);
  static void SetPosition(engine::HostObject& rect, float x, float y);
  static void SetPosition(engine::HostObject& rect, engine::Vec2 position);
  // The world position.
  static engine::Vec3 GetPosition(const engine::HostObject& object);
  // A rectangle's anchored position (one element type serves both, so the two
  // readings take two names).
  static engine::Vec2 GetAnchoredPosition(const engine::HostObject& rect);
  // Sets the depth of the world position; x and y stay.
  static void SetPositionZ(engine::HostObject& object, float z);
};

}  // namespace util
