#pragma once

#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Input.h"
#include "platform/headless/HeadlessAudio.h"

namespace engine {

class HostObject;

// The backend for tests and the automation runner: no window and no sound
// device; what plays is recorded. Input is injected and delivered at the
// start of the next frame; time advances only when the caller steps the
// engine.
class HeadlessBackend final : public Backend {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  void PollInput(Input& input) override;
  HeadlessAudio* audioOutput() override { return &audio_; }
  // Full screen is offered only when a test says so, as a browser's tab
  // would; a request is counted and, as a browser granting it, ends the
  // offer.
  bool fullScreenOffered() override { return full_screen_offered_; }
  void RequestFullScreen() override;
  void OfferFullScreen(bool offered) { full_screen_offered_ = offered; }
  int fullScreenRequests() const { return full_screen_requests_; }
  HeadlessAudio& audio() { return audio_; }

  void SetBackHeld(bool held) { back_held_ = held; }
  bool backHeld() const { return back_held_; }
  // A press and release at a screen point, in the next frame.
  void QueueTap(Vec2 point);
  void QueuePointer(PointerPhase phase, Vec2 point) { queued_.push_back({phase, point}); }

 private:
  bool back_held_ = false;
  bool full_screen_offered_ = false;
  int full_screen_requests_ = 0;
  std::vector<PointerEvent> queued_;
  HeadlessAudio audio_;
};

// The centre of an element's rectangle on the screen.
Vec2 ScreenCenter(const HostObject& element);

}  // namespace engine
