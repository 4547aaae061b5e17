#pragma once

#include "platform/engine/Math.h"

// How the two simulated ad networks behave and look: timings in game
// seconds, the layout on the 1280x720 logical screen (y up) and the texts.
namespace adnetworks {

// A load answers after this long, as a real network answers after a
// round trip; every other event (opening, closing, results) follows the
// action that caused it after the short delay.
inline constexpr float kLoadSeconds = 1.0f;
inline constexpr float kEventSeconds = 0.1f;
// After a tap on a banner the user "comes back" to the app this much later.
inline constexpr float kReturnFromClickSeconds = 1.0f;

// Full-screen ads count down before they may be closed without loss.
inline constexpr float kInterstitialSeconds = 5.0f;
inline constexpr float kRewardedSeconds = 5.0f;
inline constexpr float kNetworkVideoSeconds = 5.0f;

// What the mobile network's rewarded video pays.
inline constexpr const char* kRewardType = "coins";
inline constexpr double kRewardAmount = 10;

// The rewarded-video network fetches a video for each placement the app
// asks about; it counts as ready this long after the first question.
inline constexpr float kVideoFillSeconds = 3.0f;

// The failure message of a load that was told to fail without one.
inline constexpr const char* kDefaultFailure = "No fill";

// Layout.
inline constexpr float kBannerHeight = 72;  // a smart banner on a 720-high landscape screen
inline constexpr engine::Color kBannerColor{0.98f, 0.96f, 0.80f, 1};
// Full-screen ads cover the game completely, as they do on a phone.
inline constexpr engine::Color kOverlayColor{0.05f, 0.05f, 0.08f, 1};
// The overlay is a plain panel, whose corners are rounded: it reaches this
// far past each edge of the screen, so that its corners lie outside and the
// game shows at none.
inline constexpr float kOverlayBleed = 32;
inline constexpr engine::Color kAdTextColor{0.10f, 0.10f, 0.10f, 1};
inline constexpr engine::Color kOverlayTextColor{1, 1, 1, 1};
inline constexpr engine::Color kButtonColor{0.25f, 0.45f, 0.85f, 1};
inline constexpr engine::Vec2 kCloseButtonSize{220, 72};
inline constexpr engine::Vec2 kCloseButtonMargin{32, 32};  // from the top-right corner
inline constexpr engine::Vec2 kLearnMoreSize{320, 80};
inline constexpr float kTitleFontSize = 44;
inline constexpr float kCountdownFontSize = 32;
inline constexpr float kBannerFontSize = 26;

}  // namespace adnetworks
