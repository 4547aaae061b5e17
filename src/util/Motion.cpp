/*
 * Plays motions as tweens and keeps a list of them, so that they can be queried or brought to
 * their end. Play first ends a running motion of the same kind on the host, then either applies
 * the end state or starts a tween and records it. Ended entries stay listed until the next Play or
 * Finish prunes them, so every reader of the list checks running().
 */
#include "util/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tween/TweenSystem.h"
#include "util/AnimationConstants.h"

namespace util {

const char* MotionSpeedName(MotionSpeed speed) {
  switch (speed) {
    case MotionSpeed::Normal: return "normal";
    case MotionSpeed::Fast: return "fast";
    case MotionSpeed::Off: return "off";
  }
  return "off";
}

bool ParseMotionSpeed(const std::string& name, MotionSpeed& speed) {
  // Compares against MotionSpeedName so both directions share one spelling; `speed` is untouched
  // when nothing matches.
  for (MotionSpeed s : {MotionSpeed::Normal, MotionSpeed::Fast, MotionSpeed::Off})
    if (name == MotionSpeedName(s)) {
      speed = s;
      return true;
    }
  return false;
}

Motion& Motion::Get() { return engine::Engine::Current().Service<Motion>(); }

void Motion::Beat(engine::HostObject& host, std::string kind, float seconds, int beats, float grow) {
  const float count = static_cast<float>(beats);
  Play(host, std::move(kind), {seconds}, [&host, count, grow](float p) {
    // Each half wave of the sine is one beat: with 2 beats and grow 0.1 the scale peaks at 1.1 at
    // p = 0.25 and is back to 1 at 0.5.
    const float scale = 1 + grow * std::fabs(std::sin(std::numbers::pi_v<float> * count * p));
    host.SetLocalScale({scale, scale, host.localScale().z});
  });
}

void Motion::Play(engine::HostObject& host, std::string kind, Timing timing, std::function<void(float)> apply,
                  std::function<void()> on_begin) {
  if (!apply) return;
  Prune();
  for (Entry& e : entries_)
    if (e.host.get() == &host && e.kind == kind && e.running()) {
      // Cancelled first, so the old tween cannot write over the end state.
      e.tween.Cancel();
      e.apply(1);
    }
  Prune();
  if (speed_ == MotionSpeed::Off) {
    apply(1);
    return;
  }
  const float factor = speed_ == MotionSpeed::Fast ? anim::kFastFactor : 1.0f;
  // Shows the start state now, because the tween's first step comes only after the delay.
  apply(0);
  // `apply` is copied here because the entry below keeps its own for ending the motion early.
  auto step = [apply, on_begin = std::move(on_begin), begun = false](float progress) mutable {
    if (!begun) {
      begun = true;
      if (on_begin) on_begin();
    }
    apply(progress);
  };
  tween::Tween tween = tween::TweenSystem::Get().Value(host, timing.seconds / factor, std::move(step));
  tween.SetDelay(timing.delay / factor);
  entries_.push_back({&host, std::move(kind), tween, std::move(apply)});
}

void Motion::Finish(const engine::HostObject& host) {
  // Taken out first: an end state may start another motion.
  std::vector<Entry> ending;
  for (Entry& e : entries_)
    if (e.host.get() == &host && e.running()) ending.push_back(e);
  for (Entry& e : ending) {
    e.tween.Cancel();
    // An end state applied earlier in this loop may have destroyed the host, so it is checked
    // again.
    if (e.host) e.apply(1);
  }
  Prune();
}

bool Motion::IsMoving(const engine::HostObject& host) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.host.get() == &host && e.running(); });
}

bool Motion::IsMoving(const engine::HostObject& host, const std::string& kind) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.host.get() == &host && e.kind == kind && e.running(); });
}

std::vector<Motion::Moving> Motion::moving() const {
  std::vector<Moving> out;
  for (const Entry& e : entries_)
    if (e.running()) out.push_back({e.host.get(), e.kind});
  return out;
}

void Motion::Prune() {
  // Erasing keeps the order of the rest, which moving() relies on to list the oldest first.
  std::erase_if(entries_, [](const Entry& e) { return !e.running(); });
}

}  // namespace util
