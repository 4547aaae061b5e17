/*
 * Plays tap animations as chains of tweens in which each completion starts the next step. The pop
 * and nudge chains end by handing the caller's action to the run service, which adds a fixed pause
 * and binds the action to the button. The bounce gives the action to its last tween directly, and
 * the bobble schedules it beside its tweens. Progress lives in the tween system and the captured
 * lambdas, so nothing is stored here between calls.
 */
#include "util/ZunAnimationButtonExtension.h"

#include "platform/tween/TweenSystem.h"
#include "util/AnimationConstants.h"
#include "util/RavRunService.h"

namespace util {
namespace {
using engine::HostObject;
using engine::Vec2;
using engine::Vec3;

tween::TweenSystem& Tweens() { return tween::TweenSystem::Get(); }

// A width and height for a flat button, which keeps its depth.
Vec3 Flat(const HostObject& button, Vec2 scale) { return {scale.x, scale.y, button.localScale().z}; }

void DelayedAction(HostObject& button, Action action) {
  RavRunService::Instance().WaittingForAction(button, anim::kActionDelay, std::move(action));
}

// Out to `up` and back to 1 in two equal steps, then the delayed action.
// Completions run only while their tween's host lives, so a step may hold the
// button by pointer.
void PopThenAct(HostObject& button, Vec2 up, float step_time, tween::Ease ease, Action action) {
  HostObject* b = &button;
  Tweens().Scale(button, Flat(button, up), step_time).SetEase(ease).SetOnComplete([b, step_time, ease, action] {
    Tweens().Scale(*b, Flat(*b, anim::kRestFlatScale), step_time).SetEase(ease).SetOnComplete([b, action] {
      DelayedAction(*b, action);
    });
  });
}
}  // namespace

void ZunAnimationButtonExtension::Bound(HostObject& rectTransform) {
  rectTransform.SetLocalScale(anim::bound::kStartScale);
  Tweens().Scale(rectTransform, anim::kRestScale, anim::bound::kLegTime).SetEase(anim::bound::kEase).SetLoopPingPong();
}

void ZunAnimationButtonExtension::StopBound(HostObject& rectTransform) { Tweens().Cancel(rectTransform); }

void ZunAnimationButtonExtension::AnimationBounce(HostObject& button, Action action) {
  namespace c = anim::bounce;
  HostObject* b = &button;
  // The action is the settle tween's own completion, with no added pause: 0.1 s up and 0.6 s down
  // make 0.7 s.
  Tweens().Scale(button, c::kUpScale, c::kUpTime).SetEase(c::kUpEase).SetOnComplete([b, action = std::move(action)] {
    Tweens().Scale(*b, anim::kRestScale, c::kDownTime).SetEase(c::kDownEase).SetOnComplete(action);
  });
}

void ZunAnimationButtonExtension::AnimationButtonPlay(HostObject& button, Action action) {
  namespace c = anim::button_play;
  // Two steps of 0.05 s and the 0.35 s pause make 0.45 s.
  PopThenAct(button, c::kUpScale, c::kStepTime, c::kEase, std::move(action));
}

void ZunAnimationButtonExtension::AnimationScaleToPlay(HostObject& button, Action action) {
  namespace c = anim::scale_to_play;
  PopThenAct(button, c::kUpScale, c::kStepTime, c::kEase, std::move(action));
}

void ZunAnimationButtonExtension::AnimationButtonBackPlay(HostObject& button, Action action) {
  namespace c = anim::nudge;
  HostObject* b = &button;
  // Read before the nudge starts, so that the way back aims at the starting point.
  const Vec2 p = button.anchoredPosition();
  Tweens().MoveAnchored(button, p + c::kOffset, c::kMoveTime).SetEase(c::kMoveEase).SetOnComplete([b, p, action] {
    Tweens().Scale(*b, Flat(*b, c::kPopScale), c::kPopTime).SetEase(c::kPopEase).SetOnComplete([b, action] {
      Tweens().Scale(*b, Flat(*b, anim::kRestFlatScale), c::kPopTime).SetEase(c::kPopEase).SetOnComplete([b, action] {
        DelayedAction(*b, action);
      });
    });
    // Runs alongside the pop, not after it. Only the scale chain leads to the action, so this
    // tween needs no completion.
    Tweens().MoveAnchored(*b, p, c::kMoveTime).SetEase(c::kMoveEase);
  });
}

void ZunAnimationButtonExtension::AnimationZoomButtonPlay(HostObject& button, Action action) {
  AnimationButtonBackPlay(button, std::move(action));
}

void ZunAnimationButtonExtension::AnimationBobblePlay(HostObject& button, Action action) {
  namespace c = anim::bobble;
  // Otherwise a settle tween still waiting from an earlier tap could pull the scale back during
  // the new bob.
  CancelTween(button);
  Tweens().Scale(button, c::kUpScale, c::kTime).SetEase(c::kEase);
  Tweens().Scale(button, anim::kRestScale, c::kTime).SetEase(c::kEase).SetDelay(c::kSettleDelay);
  // Not chained to a tween, so the cancel in a later call leaves this action pending.
  DelayedAction(button, std::move(action));
}

void ZunAnimationButtonExtension::CancelTween(HostObject& button) {
  if (Tweens().IsTweening(button)) Tweens().Cancel(button);
}

}  // namespace util
