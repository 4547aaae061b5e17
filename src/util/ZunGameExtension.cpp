#include "util/ZunGameExtension.h"

namespace util {

void ZunGameExtension::SetPosition(engine::HostObject& object, float x, float y, float z) {
  object.SetPosition({x, y, z});
}

void ZunGameExtension::SetPosition(engine::HostObject& object, engine::Vec3 position) { object.SetPosition(position); }

void ZunGameExtension::SetPosition(engine::HostObject& rect, float x, float y) { rect.SetAnchoredPosition({x, y}); }

void ZunGameExtension::SetPosition(engine::HostObject& rect, engine::Vec2 position) {
  rect.SetAnchoredPosition(position);
}

engine::Vec3 ZunGameExtension::GetPosition(const engine::HostObject& object) { return object.position(); }

engine::Vec2 ZunGameExtension::GetAnchoredPosition(const engine::HostObject& rect) { return rect.anchoredPosition(); }

void ZunGameExtension::SetPositionZ(engine::HostObject& object, float z) {
  // Only the depth moves: the depth of the world position is the sum of the
  // local depths, and putting the anchored position back keeps x and y
  // exactly, free of the rounding of a trip through the local coordinates.
  const engine::Vec2 anchored = object.anchoredPosition();
  const engine::Vec3 local = object.localPosition();
  object.SetLocalPosition({local.x, local.y, local.z + (z - object.position().z)});
  object.SetAnchoredPosition(anchored);
}

}  // namespace util
