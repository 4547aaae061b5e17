#pragma once

#include <optional>
#include <string>

#include "platform/adnetworks/VideoNetwork.h"
#include "platform/engine/Component.h"
#include "platform/engine/Hook.h"
#include "platform/engine/Routine.h"

// The rewarded video of the second ad network: initialises the network,
// reports every 2 seconds whether a video is ready until one is, shows it on
// request and turns the show result into one of three class-wide callbacks.
// Whoever pays a reward subscribes to OnFinished.
class VideoAdsManager final : public engine::Component {
 public:
  VideoAdsManager();

  void Initialize();
  // Shows the placement's video if one is ready; otherwise does nothing.
  void ShowAd();
  bool IsReady();

  // Passed to the network's initialisation.
  bool IsTestMode = false;

  static inline engine::Hook<> OnFinished;
  static inline engine::Hook<> OnSkipped;
  static inline engine::Hook<> OnFailed;
  static inline engine::Hook<bool> onVideoAvailable;

 private:
  void AdCallbackhandler(adnetworks::video_network::ShowResult result);
  void StartCheckVideoAvailable();
  void StopCheckVideoAvailable();
  engine::RoutineStep IEStartCheckVideoAvailable();

  std::string gameID_Android;
  std::string gameID_IOS;
  std::optional<std::string> zone_key;
  adnetworks::video_network::ShowOptions options;
  engine::RoutineHandle checkRoutine;
  // This manager's restart handler in OnFinished, OnSkipped and OnFailed.
  engine::Callbacks<>::Id restartIds[3] = {0, 0, 0};

};
