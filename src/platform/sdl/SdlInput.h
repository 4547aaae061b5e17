#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/LogicalScreen.h"

union SDL_Event;

namespace sdl {

// Turns SDL's events into the engine's input: one pointer from the mouse or
// the first finger, in logical pixels with y up, and the back key.
//
// Touches come only as finger events: SDL's mouse events made from touches
// are dropped, or every tap would arrive twice. A press in the bars (an
// output wider or taller than any screen the game lays out) is ignored, and
// so are the moves and the release that follow it.
class SdlInput {
 public:
  // `fit`: how the logical screen lands on the output's device pixels;
  // `window`: the window's size in the units of SDL's mouse events (points,
  // which a high-density display has fewer of than pixels).
  SdlInput(const engine::ScreenFit& fit, engine::Vec2 window) { SetOutput(fit, window); }
  // Follows the output as it changes (a resize, full screen).
  void SetOutput(const engine::ScreenFit& fit, engine::Vec2 window);

  void Handle(const SDL_Event& event);
  // This frame's pointer events and back key; a press and release of the
  // back key between two frames still shows as held in one frame.
  void Fill(engine::Input& input);
  bool backHeld() const { return back_down_; }

 private:
  // `window_point`: in the window's units, y down.
  void Pointer(engine::PointerPhase phase, engine::Vec2 window_point);

  engine::ScreenFit fit_;
  engine::Vec2 window_;
  std::vector<engine::PointerEvent> pending_;
  bool pressed_ = false;
  std::optional<long long> finger_;  // the finger that holds the pointer
  bool back_down_ = false;
  bool back_pressed_this_frame_ = false;
};

}  // namespace sdl
