#pragma once

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

// Every timing, scale and curve of the stock animations, in one place. Times
// are seconds of game time. Two-number scales set width and height; the flat
// buttons keep their depth.
namespace util::anim {

using engine::Vec2;
using engine::Vec3;
using tween::Ease;

// Between a button's tap and its action (the run service's default wait).
inline constexpr float kActionDelay = 0.35f;

inline constexpr Vec3 kRestScale{1, 1, 1};
inline constexpr Vec2 kRestFlatScale{1, 1};  // width and height only

// ZunAnimationButtonExtension.Bound: the endless pulse of a button.
namespace bound {
inline constexpr Vec3 kStartScale{1.3f, 1.3f, 1};
inline constexpr float kLegTime = 1.0f;
inline constexpr Ease kEase = Ease::OutElastic;
}  // namespace bound

// AnimationBounce: up, then an elastic settle, then the action at once.
namespace bounce {
inline constexpr Vec3 kUpScale{1.3f, 1.3f, 1.3f};
inline constexpr float kUpTime = 0.1f;
inline constexpr Ease kUpEase = Ease::OutQuad;
inline constexpr float kDownTime = 0.6f;
inline constexpr Ease kDownEase = Ease::OutElastic;
}  // namespace bounce

// AnimationButtonPlay: a quick pop, then the delayed action.
namespace button_play {
inline constexpr Vec2 kUpScale{1.25f, 1.25f};
inline constexpr float kStepTime = 0.05f;
inline constexpr Ease kEase = Ease::InOutBack;
}  // namespace button_play

// AnimationScaleToPlay: a slower, even swell.
namespace scale_to_play {
inline constexpr Vec2 kUpScale{1.2f, 1.2f};
inline constexpr float kStepTime = 0.15f;
inline constexpr Ease kEase = Ease::Linear;
}  // namespace scale_to_play

// AnimationButtonBackPlay and AnimationZoomButtonPlay: a nudge right and down
// in anchored coordinates (y grows upwards), back, and a pop.
namespace nudge {
inline constexpr Vec2 kOffset{18, -18};
inline constexpr float kMoveTime = 0.02f;
inline constexpr Ease kMoveEase = Ease::OutBack;
inline constexpr Vec2 kPopScale{1.3f, 1.3f};
inline constexpr float kPopTime = 0.05f;
inline constexpr Ease kPopEase = Ease::OutElastic;
}  // namespace nudge

// AnimationBobblePlay: two overlapping elastic scales; the action is timed
// from the tap, not from the tweens.
namespace bobble {
inline constexpr Vec3 kUpScale{1.3f, 1.3f, 1};
inline constexpr float kTime = 0.6f;
inline constexpr float kSettleDelay = 0.12f;
inline constexpr Ease kEase = Ease::OutElastic;
}  // namespace bobble

// GameObjectAnimation.BoundTop.
namespace bound_top {
inline constexpr float kTime = 0.8f;
inline constexpr Vec3 kSettleScale{0.7f, 0.7f, 1};
inline constexpr float kSettleTime = 0.9f;
inline constexpr float kSettleDelay = 0.12f;
inline constexpr Ease kEase = Ease::OutElastic;
}  // namespace bound_top

// GameObjectAnimation.Bound: a swell, then an endless breathing pulse.
namespace object_bound {
inline constexpr Vec3 kSwellScale{0.75f, 0.75f, 1};
inline constexpr Vec3 kPulseScale{0.7f, 0.7f, 1};
inline constexpr float kTime = 1.0f;
inline constexpr Ease kEase = Ease::OutElastic;
}  // namespace object_bound

}  // namespace util::anim
