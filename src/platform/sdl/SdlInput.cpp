/*
 * Queues pointer events as SDL delivers them and hands them over in one batch at each Fill. Mouse
 * and finger events both go through Pointer, which maps the point to logical coordinates and drops
 * what follows no accepted press. While finger_ is set, mouse events and other fingers are
 * ignored.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

namespace sdl {

void SdlInput::SetOutput(const engine::ScreenFit& fit, engine::Vec2 window) {
  fit_ = fit;
  // A width or height of zero or less falls back to the output's, since Pointer divides by both.
  window_ = {window.x > 0 ? window.x : fit.output.x, window.y > 0 ? window.y : fit.output.y};
}

void SdlInput::Pointer(engine::PointerPhase phase, engine::Vec2 window_point) {
  // In a window 640 wide over an output 1280 wide, x = 100 becomes device pixel 200.
  const engine::Vec2 device{window_point.x * fit_.output.x / window_.x, window_point.y * fit_.output.y / window_.y};
  const engine::Vec2 p = fit_.ToLogical(device);
  if (phase == engine::PointerPhase::Down) {
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < fit_.logical.x && p.y < fit_.logical.y;
    if (pressed_ || !inside) return;
    pressed_ = true;
  } else if (!pressed_) {
    return;
  }
  if (phase == engine::PointerPhase::Up) pressed_ = false;
  pending_.push_back({phase, p});
}

void SdlInput::Handle(const SDL_Event& e) {
  using engine::PointerPhase;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) return;
      Pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
              {float(e.button.x), float(e.button.y)});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) return;
      Pointer(PointerPhase::Move, {float(e.motion.x), float(e.motion.y)});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const long long id = e.tfinger.fingerId;
      // SDL gives touches as fractions of the window: 0.5 across a width of 640 is 320, the unit
      // Pointer expects.
      const engine::Vec2 p{e.tfinger.x * window_.x, e.tfinger.y * window_.y};
      if (e.type == SDL_FINGERDOWN) {
        if (finger_) return;  // one pointer: a second finger does nothing
        Pointer(PointerPhase::Down, p);
        if (pressed_) finger_ = id;
        return;
      }
      // An empty finger_ differs from every id too, so a finger that never took the pointer stops
      // here.
      if (finger_ != id) return;
      Pointer(e.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move, p);
      if (e.type == SDL_FINGERUP) finger_.reset();
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.keysym.scancode != SDL_SCANCODE_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) return;
      back_down_ = e.type == SDL_KEYDOWN;
      if (back_down_) back_pressed_this_frame_ = true;
      return;
    default:
      return;
  }
}

void SdlInput::Fill(engine::Input& input) {
  input.back_held = back_down_ || back_pressed_this_frame_;
  // Cleared once read; a key still down stays held through back_down_.
  back_pressed_this_frame_ = false;
  input.pointer_events.insert(input.pointer_events.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace sdl
