#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Input.h"

union SDL_Event;

namespace sdl {

// Turns SDL's events into the engine's input: one pointer from the mouse or
// the first finger, in logical pixels with y up, and the back key.
//
// Touches come only as finger events: SDL's mouse events made from touches
// are dropped, or every tap would arrive twice. A press in the letterbox
// bars is ignored, and so are the moves and the release that follow it.
class SdlInput {
 public:
  // `logical` is the engine's screen size. Events must already be in the
  // renderer's logical coordinates (SDL does that for mouse and finger
  // events once a logical size is set).
  explicit SdlInput(engine::Vec2 logical) : logical_(logical) {}

  void Handle(const SDL_Event& event);
  // This frame's pointer events and back key; a press and release of the
  // back key between two frames still shows as held in one frame.
  void Fill(engine::Input& input);
  bool backHeld() const { return back_down_; }

 private:
  void Pointer(engine::PointerPhase phase, engine::Vec2 sdl_point);
  bool Inside(engine::Vec2 sdl_point) const;

  engine::Vec2 logical_;
  std::vector<engine::PointerEvent> pending_;
  bool pressed_ = false;
  std::optional<long long> finger_;  // the finger that holds the pointer
  bool back_down_ = false;
  bool back_pressed_this_frame_ = false;
};

}  // namespace sdl
