/*
 * Edits a tween's state through a weak pointer, locked anew in each call, so a handle whose state
 * is gone does nothing.
 */
#include "platform/tween/Tween.h"

#include <cmath>

namespace tween {

Tween& Tween::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}

// Ignored once the tween has begun.
Tween& Tween::SetDelay(float seconds) {
  // A negative or NaN delay means none.
  if (auto s = state_.lock(); s && !s->begun) s->delay = std::isnan(seconds) || seconds < 0 ? 0.0f : seconds;
  return *this;
}

Tween& Tween::SetLoopPingPong() {
  if (auto s = state_.lock()) s->ping_pong = true;
  return *this;
}

Tween& Tween::SetOnComplete(std::function<void()> action) {
  if (auto s = state_.lock()) s->on_complete = std::move(action);
  return *this;
}

bool Tween::running() const {
  auto s = state_.lock();
  return s && !s->finished && s->host;
}

// The mark stays for whoever owns the state; this handle lets go and ignores later calls.
void Tween::Cancel() {
  if (auto s = state_.lock()) s->finished = true;
  state_.reset();
}

}  // namespace tween
