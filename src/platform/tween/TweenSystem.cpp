/*
 * Starts tweens as shared states in one list and advances them in list order from the game clock.
 * Each tick skips finished states, retires those whose host is gone or dying, and writes an
 * interpolated value for the rest; the last write of a tween that does not loop is followed by its
 * completion. Cancelling and finishing only set a flag, and the flagged states are erased once the
 * pass is over, so completions can change the list while it is being walked.
 */
#include "platform/tween/TweenSystem.h"

#include <cmath>

#include "platform/engine/DueTime.h"

namespace tween {
namespace {

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float f) { return a + (b - a) * f; }
}  // namespace

TweenSystem& TweenSystem::Get() { return engine::Engine::Current().Service<TweenSystem>(); }

Tween TweenSystem::Scale(engine::HostObject& host, engine::Vec3 to, float seconds) {
  return Start(host, Channel::Scale, to, seconds);
}

Tween TweenSystem::Move(engine::HostObject& host, engine::Vec3 to, float seconds) {
  return Start(host, Channel::Position, to, seconds);
}

Tween TweenSystem::MoveLocal(engine::HostObject& host, engine::Vec3 to, float seconds) {
  return Start(host, Channel::LocalPosition, to, seconds);
}

Tween TweenSystem::MoveAnchored(engine::HostObject& host, engine::Vec2 to, float seconds) {
  return Start(host, Channel::AnchoredPosition, {to.x, to.y, 0}, seconds);
}

Tween TweenSystem::Value(engine::HostObject& host, float seconds, std::function<void(float)> apply) {
  // The fraction travels as the x of a value that runs from 0 to 1.
  Tween tween = Start(host, Channel::Value, {1, 0, 0}, seconds);
  // Start has just appended this tween, so it is the last one; nothing may be added in between.
  tweens_.back()->apply = std::move(apply);
  return tween;
}

Tween TweenSystem::Start(engine::HostObject& host, Channel channel, engine::Vec3 to, float seconds) {
  auto state = std::make_shared<TweenState>();
  state->host = &host;
  state->channel = channel;
  state->to = to;
  // A negative or NaN duration jumps to the target.
  state->duration = std::isnan(seconds) || seconds < 0 ? 0.0f : seconds;
  // Inside a completion the clock is already past the predecessor's end: if that ended at 2.5 and
  // the frame is at 2.51, the new tween starts at 2.5 and is 0.01 s under way in this pass.
  state->start = completed_at_.value_or(engine_.time());
  tweens_.push_back(state);
  return Tween(state);
}

void TweenSystem::Cancel(const engine::HostObject& host) {
  // Flags rather than erases, because a completion may call this while Tick is indexing the list.
  for (const auto& t : tweens_)
    if (t->host.get() == &host) t->finished = true;
}

bool TweenSystem::IsTweening(const engine::HostObject& host) const {
  for (const auto& t : tweens_)
    if (!t->finished && t->host.get() == &host) return true;
  return false;
}

std::optional<double> TweenSystem::NextDue(double now) const { return Due(now, true); }

std::optional<double> TweenSystem::NextDueBesidesAmbient(double now) const { return Due(now, false); }

// A begun tween needs the current frame, so it settles the answer at once; otherwise the earliest
// begin wins. Tweens started at 4 with delays of 1 and 0.5 give 4.5.
std::optional<double> TweenSystem::Due(double now, bool ambient_too) const {
  std::optional<double> earliest;
  for (const auto& t : tweens_) {
    if (t->finished || (t->ping_pong && !ambient_too)) continue;
    if (t->begun) return now;
    const double begin = t->start + t->delay;
    if (!earliest || begin < *earliest) earliest = begin;
  }
  return earliest;
}

void TweenSystem::Tick(float /*dt*/) {
  const double now = engine_.time();
  // By index: completions append tweens, which advance in this same pass
  // (a chained step may already be under way at `now`).
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // A copy of the pointer, since a completion that starts a tween can reallocate the list while
    // this state is in use.
    const std::shared_ptr<TweenState> tween = tweens_[i];
    if (tween->finished) continue;
    engine::HostObject* host = tween->host.get();
    if (!host || Dying(*host)) {
      tween->finished = true;
      continue;
    }
    Advance(*tween, *host, now);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

void TweenSystem::Advance(TweenState& tween, engine::HostObject& host, double now) {
  const double begin = tween.start + tween.delay;
  if (now + engine::kDueSlack < begin) return;
  if (!tween.begun) {
    tween.begun = true;
    // Read only now, so the tween sets out from whatever moved the host during its delay.
    tween.from = Read(host, tween.channel);
  }
  // The slack can let a tween begin slightly before its time, which would make this negative.
  const double elapsed = std::max(0.0, now - begin);

  if (tween.ping_pong) {
    const engine::Engine::AmbientScope ambient(engine_);
    if (tween.duration <= 0) {
      Write(host, tween, tween.to);
      return;
    }
    const double legs = elapsed / tween.duration;
    // Legs count from 0 and odd ones run back: with a duration of 0.5, 0.8 s is 1.6 legs, so leg 1
    // at fraction 0.6 becomes 0.4. When the slack rounds up to the next leg, the remainder is
    // negative and is held at 0.
    const double leg = std::floor(legs + engine::kDueSlack);
    auto fraction = static_cast<float>(std::max(0.0, legs - leg));
    if (static_cast<long long>(leg) % 2 == 1) fraction = 1.0f - fraction;
    Write(host, tween, Lerp(tween.from, tween.to, Evaluate(tween.ease, fraction)));
    return;
  }

  if (elapsed + engine::kDueSlack < tween.duration) {
    const auto fraction = static_cast<float>(elapsed / tween.duration);
    Write(host, tween, Lerp(tween.from, tween.to, Evaluate(tween.ease, fraction)));
    return;
  }
  // Exactly the target, not from + (to - from), which can miss it by a bit.
  Write(host, tween, tween.to);
  // Set before the action runs, so IsTweening no longer counts this tween there.
  tween.finished = true;
  if (!tween.on_complete) return;
  std::function<void()> action = std::move(tween.on_complete);
  // Saved and put back, so that the completion time holds only while the action runs.
  const std::optional<double> outer = completed_at_;
  completed_at_ = begin + tween.duration;
  action();
  completed_at_ = outer;
}

engine::Vec3 TweenSystem::Read(const engine::HostObject& host, Channel channel) {
  switch (channel) {
    case Channel::Scale: return host.localScale();
    case Channel::Position: return host.position();
    case Channel::LocalPosition: return host.localPosition();
    case Channel::AnchoredPosition: {
      const engine::Vec2 p = host.anchoredPosition();
      return {p.x, p.y, 0};
    }
    case Channel::Value: return {};
  }
  return {};
}

void TweenSystem::Write(engine::HostObject& host, const TweenState& tween, engine::Vec3 value) {
  switch (tween.channel) {
    case Channel::Scale: host.SetLocalScale(value); break;
    case Channel::Position: host.SetPosition(value); break;
    case Channel::LocalPosition: host.SetLocalPosition(value); break;
    case Channel::AnchoredPosition: host.SetAnchoredPosition(value.xy()); break;
    // Read gives zero for this channel and the target is {1, 0, 0}, so x is the eased fraction
    // itself.
    case Channel::Value:
      if (tween.apply) tween.apply(value.x);
      break;
  }
}

// An ancestor marked for destruction counts like the host itself, so the walk goes up to the root.
bool TweenSystem::Dying(const engine::HostObject& host) {
  for (const engine::HostObject* o = &host; o; o = o->parent())
    if (o->destroyPending()) return true;
  return false;
}

}  // namespace tween
