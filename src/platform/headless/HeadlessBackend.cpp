/*
 * Holds injected input until a poll appends it to the engine's, and finds an element's centre on
 * the screen.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/engine/HostObject.h"

namespace engine {

void HeadlessBackend::PollInput(Input& input) {
  input.back_held = back_held_;
  input.pointer_events.insert(input.pointer_events.end(), queued_.begin(), queued_.end());
  // Each queued event is delivered once, while back_held_ lasts until it is set again.
  queued_.clear();
}

void HeadlessBackend::QueueTap(Vec2 point) {
  queued_.push_back({PointerPhase::Down, point});
  queued_.push_back({PointerPhase::Up, point});
}

void HeadlessBackend::RequestFullScreen() {
  ++full_screen_requests_;
  full_screen_offered_ = false;
}

Vec2 ScreenCenter(const HostObject& element) {
  const Vec2 min = element.rectMin();
  const Vec2 size = element.size();
  return element.worldTransform().Apply({min.x + size.x / 2, min.y + size.y / 2});
}

}  // namespace engine
