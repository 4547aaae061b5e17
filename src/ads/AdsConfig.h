#pragma once

// The advertising ids and timings of the app, in one place.
//
// Mobile ads ids have the network's published form: "ca-app-pub-", the
// publisher's 16-digit number, then "~" and 10 digits for an app or "/" and
// 10 digits for an ad unit. Until the app has its own publisher account both
// sets below are the network's own published test ids, which serve test ads
// and can never be charged for.
namespace ads::config {

struct AdMobIds {
  const char* app_id;
  const char* banner_id;
  const char* interstitial_id;
  const char* video_reward_id;
};

// The app's own set.
inline constexpr AdMobIds kAppAdMob{
    "ca-app-pub-3940256099942544~3347511713",
    "ca-app-pub-3940256099942544/6300978111",
    "ca-app-pub-3940256099942544/1033173712",
    "ca-app-pub-3940256099942544/5224354917",
};

// The ad test panel's set: the adaptive banner and the video interstitial
// test units, so that its loads are told apart from the app's.
inline constexpr AdMobIds kTestPanelAdMob{
    "ca-app-pub-3940256099942544~3347511713",
    "ca-app-pub-3940256099942544/9214589741",
    "ca-app-pub-3940256099942544/8691691433",
    "ca-app-pub-3940256099942544/5224354917",
};

// The rewarded-video network: 7-digit game ids and the one placement.
inline constexpr const char* kVideoGameIdAndroid = "3047921";
inline constexpr const char* kVideoGameIdIOS = "3047920";
inline constexpr const char* kVideoPlacement = "Rewarded_Android";

// Seconds between the rewarded-video readiness checks.
inline constexpr float kVideoCheckSeconds = 2.0f;
// Seconds between rewarded-video requests after a reward, until one loads.
inline constexpr float kListenerRequestSeconds = 5.0f;

}  // namespace ads::config
