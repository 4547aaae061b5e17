#pragma once

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

// Every timing, scale and curve of the game's animations, in one place: the
// stock button and object animations, then the table's and the panels' own
// motions. Times are seconds of game time; the motions' times are at normal
// speed (util::Motion divides them by the speed's factor), the stock
// animations' are fixed. Two-number scales set width and height; the flat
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

// --- the game's motions (util::Motion) -----------------------------------

// The fast speed plays every motion this many times faster.
inline constexpr float kFastFactor = 2.5f;

// The deal: the deck shows a moment, then the twenty cards leave it one
// after another in dealing order, fly face down to their seats, and the
// player's turn face up as they land. The last card lands at
// 0.1 + 19 x 0.036 + 0.22 = 1.004 s; the player's last (the 17th) is turned
// at 0.1 + 16 x 0.036 + 0.22 + 0.16 = 1.056 s. The moment before the first
// card also leaves the window's first frames to the window: its sound is the
// game's first, and the first sound waits for all of them to be made.
namespace deal {
inline constexpr float kLead = 0.1f;       // before the first card leaves
inline constexpr float kStagger = 0.036f;  // between two cards leaving the deck
inline constexpr float kFlight = 0.22f;
inline constexpr Ease kFlightEase = Ease::OutCubic;
inline constexpr float kTurn = 0.16f;  // a player's card turning face up after it lands
// The player's two empty up slots appear as the player's last card lands.
inline constexpr float kSlotsAppear = 0.12f;
}  // namespace deal

// A card turned over: squashed to nothing across, the other side shown,
// stretched back, a little taller in between.
namespace flip {
inline constexpr float kTime = 0.26f;
inline constexpr float kStagger = 0.06f;  // between the cards of an opened seat
inline constexpr float kStretch = 0.08f;  // height gained at the turn
// What the opened cards come to (the groups' readouts, the settled label)
// pops in once the last card shows its face, so it never tells the result
// before the cards do.
inline constexpr float kRevealTime = 0.2f;
inline constexpr Ease kRevealEase = Ease::OutBack;
}  // namespace flip

// A tapped card sliding between its down slot and its up slot.
namespace slide {
inline constexpr float kTime = 0.16f;
inline constexpr Ease kEase = Ease::OutQuad;
}  // namespace slide

// The player's empty up places beating twice, a little larger each time: a
// tap that needs the split first (an opponent's seat) shows where it goes.
namespace pulse {
inline constexpr float kTime = 0.8f;
inline constexpr int kBeats = 2;
inline constexpr float kGrow = 0.14f;  // the scale gained at the top of a beat
}  // namespace pulse

// An element appearing and disappearing: faded in from clear while scaled up
// from `in_scale`, faded out to clear while scaled to `out_scale`.
struct Appearance {
  float in_seconds;
  float in_scale;
  Ease in_ease;
  float out_seconds;
  float out_scale;
  Ease out_ease;
};
// Panels and dialogs.
inline constexpr Appearance kPanel{0.2f, 0.85f, Ease::OutBack, 0.15f, 0.92f, Ease::InQuad};
// A seat's win, lose or draw badge: pops in, fades away once hidden.
inline constexpr Appearance kBadge{0.3f, 0.3f, Ease::OutBack, 0.25f, 1.15f, Ease::OutQuad};
// The boom mark bursts in.
inline constexpr Appearance kBurst{0.6f, 0.0f, Ease::OutElastic, 0.2f, 1.3f, Ease::OutQuad};

// A money readout counting to its new value.
namespace count {
inline constexpr float kTime = 0.6f;
inline constexpr Ease kEase = Ease::OutQuad;
}  // namespace count

}  // namespace util::anim
