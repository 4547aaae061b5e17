#pragma once

#include "platform/engine/HostObject.h"
#include "util/Action.h"

namespace util {

// The buttons' tap animations. Each starts its tweens on the button and
// returns at once; the action runs when the animation says (see
// AnimationConstants.h for every timing).
//
// The delayed actions wait on the run service and are bound to the button:
// an action whose button has been destroyed (its screen unloaded) is dropped,
// never run against the dead screen. Cancelling a button's tweens (CancelTween,
// StopBound, a new AnimationBobblePlay) drops the rest of a chain that has not
// reached its last tween, and with it the action.
class ZunAnimationButtonExtension {
 public:
  // Endless pulse: the scale jumps to 1.3 and springs back to 1, back and forth.
  static void Bound(engine::HostObject& rectTransform);
  // Cancels every tween of the element; the scale stays where the pulse left it.
  static void StopBound(engine::HostObject& rectTransform);

  // Up in 0.1 s, elastic settle in 0.6 s, then the action at once (0.7 s).
  static void AnimationBounce(engine::HostObject& button, Action action);
  // A 0.05 s pop out and back, then the delayed action (0.45 s).
  static void AnimationButtonPlay(engine::HostObject& button, Action action);
  // A 0.15 s linear swell out and back, then the delayed action (0.65 s).
  static void AnimationScaleToPlay(engine::HostObject& button, Action action);
  // Nudge right and down, back to the remembered position with a pop, then
  // the delayed action (0.47 s); ends at that position with scale 1.
  static void AnimationButtonBackPlay(engine::HostObject& button, Action action);
  // The same animation as AnimationButtonBackPlay.
  static void AnimationZoomButtonPlay(engine::HostObject& button, Action action);
  // Cancels the button's tweens, bobs it, and runs the action 0.35 s after the
  // call whatever happens to the tweens; each call schedules its own action.
  static void AnimationBobblePlay(engine::HostObject& button, Action action);
  // Cancels every tween of the button, if it has any.
  static void CancelTween(engine::HostObject& button);
};

}  // namespace util
