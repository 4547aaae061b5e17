/*
 * Starts tweens on a scene object and returns at once, without keeping a handle to them. BoundTop
 * and Bound play fixed shapes whose numbers come from the animation constants; the other methods
 * take target, time and curve from the caller and hand the completion action on to the tween. The
 * short ScaleTo and the short rectangle MoveTo only forward to their longer overloads with a delay
 * of 0.
 */
#include "util/GameObjectAnimation.h"

#include "platform/tween/TweenSystem.h"
#include "util/AnimationConstants.h"

namespace util {
namespace {
using engine::HostObject;
using engine::Vec2;
using engine::Vec3;

// Looked up at each use, so a completion action can call it later without capturing the system.
tween::TweenSystem& Tweens() { return tween::TweenSystem::Get(); }
}  // namespace

void GameObjectAnimation::BoundTop(HostObject& object, Vec3 scale) {
  namespace c = anim::bound_top;
  Tweens().Scale(object, scale, c::kTime).SetEase(c::kEase);
  // Both tweens are set up in the same call, so this delay counts from the start of the first, not
  // from its end: the settle spans 0.12 s to 1.02 s, while the first scale ends at 0.8 s.
  Tweens().Scale(object, c::kSettleScale, c::kSettleTime).SetEase(c::kEase).SetDelay(c::kSettleDelay);
}

void GameObjectAnimation::Bound(HostObject& object) {
  namespace c = anim::object_bound;
  HostObject* o = &object;  // the completion runs only while the object lives
  // The pulse is created inside the completion, so it begins from the swollen scale and the two
  // never run together. A swell that is cancelled starts no pulse.
  Tweens().Scale(object, c::kSwellScale, c::kTime).SetEase(c::kEase).SetOnComplete([o] {
    Tweens().Scale(*o, c::kPulseScale, c::kTime).SetEase(c::kEase).SetLoopPingPong();
  });
}

void GameObjectAnimation::MoveToPingPong(HostObject& object, Vec3 position_, float time, tween::Ease easeType,
                                         Action oncompleted) {
  Tweens().Move(object, position_, time).SetEase(easeType).SetLoopPingPong().SetOnComplete(std::move(oncompleted));
}

void GameObjectAnimation::MoveToLocalPingPong(HostObject& object, Vec3 position_, float time, tween::Ease easeType,
                                              Action oncompleted) {
  Tweens().MoveLocal(object, position_, time).SetEase(easeType).SetLoopPingPong().SetOnComplete(std::move(oncompleted));
}

void GameObjectAnimation::MoveTo(HostObject& object, Vec3 position_, float time, tween::Ease easeType,
                                 Action oncompleted) {
  Tweens().Move(object, position_, time).SetEase(easeType).SetOnComplete(std::move(oncompleted));
}

void GameObjectAnimation::MoveToLocal(HostObject& object, Vec3 position_, float time, tween::Ease easeType,
                                      Action oncompleted) {
  Tweens().MoveLocal(object, position_, time).SetEase(easeType).SetOnComplete(std::move(oncompleted));
}

void GameObjectAnimation::ScaleTo(HostObject& object, Vec3 scale_, float time, tween::Ease easeType,
                                  Action oncompleted) {
  ScaleTo(object, scale_, time, easeType, 0, std::move(oncompleted));
}

void GameObjectAnimation::ScaleTo(HostObject& object, Vec3 scale_, float time, tween::Ease easeType,
                                  float time_delay, Action oncompleted) {
  Tweens().Scale(object, scale_, time).SetEase(easeType).SetDelay(time_delay).SetOnComplete(std::move(oncompleted));
}

void GameObjectAnimation::MoveTo(HostObject& recttransform, Vec2 position_, float time, tween::Ease easeType,
                                 Action oncompleted) {
  // The two-number target selects the rectangle overloads. The 0 is the delay, which stands before
  // the curve here.
  MoveTo(recttransform, position_, time, 0, easeType, std::move(oncompleted));
}

void GameObjectAnimation::MoveTo(HostObject& recttransform, Vec2 position_, float time, float time_delay,
                                 tween::Ease easeType, Action oncompleted) {
  Tweens()
      .MoveAnchored(recttransform, position_, time)
      .SetEase(easeType)
      .SetDelay(time_delay)
      .SetOnComplete(std::move(oncompleted));
}

}  // namespace util
