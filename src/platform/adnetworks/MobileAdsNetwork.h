#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adnetworks/AdEvents.h"
#include "platform/adnetworks/AdRequest.h"
#include "platform/adnetworks/DelayedEvents.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RecentList.h"

namespace adnetworks::mobile_ads {

class RewardBasedVideoAd;

// The simulated mobile ads network behind banner views, interstitials and
// the rewarded video: it answers loads after a short delay of game time and
// delivers every event on the main thread. Tests, the automation runner and
// a person steer it: by default every load fills; SetNextLoad decides the
// outcome of coming loads.
class MobileAdsNetwork final : public engine::FrameSystem {
 public:
  struct LoadRecord {
    AdKind kind;
    std::string unit_id;
    AdRequest request;
    double time;
  };
  struct LoadOutcome {
    bool fills = true;
    std::string message;  // the failure message when it does not fill
  };

  explicit MobileAdsNetwork(engine::Engine& engine);
  ~MobileAdsNetwork() override;

  static MobileAdsNetwork& Get();

  // The app's registration with the network.
  void Initialize(std::string app_id);
  const std::vector<std::string>& initializedAppIds() const { return app_ids_; }

  // The outcome of the next load of `kind` (of any kind when empty). Several
  // calls queue up: each load takes the first outcome that applies to it.
  void SetNextLoad(std::optional<AdKind> kind, LoadOutcome outcome);

  // The most recent loads, oldest first.
  static constexpr std::size_t kKeptLoads = 64;
  const engine::RecentList<LoadRecord>& loads() const { return loads_; }
  // Every load of `kind` made, kept or not.
  std::uint64_t LoadCount(AdKind kind) const { return load_counts_[static_cast<std::size_t>(kind)]; }
  std::size_t pendingEvents() const { return events_.pending(); }

  // The one rewarded-video object of the app.
  RewardBasedVideoAd& rewardBasedVideo() { return *reward_based_video_; }

  // For the ad objects: records a load of `ad`; a load time later either
  // runs `on_fill` and raises the ad's OnAdLoaded, or raises its
  // OnAdFailedToLoad with the failure's message. Nothing runs once the ad
  // is gone.
  template <class Ad>
  void Load(Ad& ad, AdKind kind, const std::string& unit_id, const AdRequest& request, std::function<void()> on_fill) {
    const LoadOutcome outcome = StartLoad(kind, unit_id, request);
    Deliver(ad, adnetworks::kLoadSeconds, [&ad, outcome, on_fill = std::move(on_fill)] {
      if (!outcome.fills) {
        ad.OnAdFailedToLoad.Invoke(ad, AdFailedToLoadEventArgs{outcome.message});
        return;
      }
      on_fill();
      ad.OnAdLoaded.Invoke(ad, AdEventArgs{});
    });
  }
  // Runs `action` `delay` seconds of game time from now, unless `target` is
  // gone by then.
  void Deliver(const engine::Object& target, float delay, std::function<void()> action);

  void Tick(float dt) override;
  std::optional<double> NextDue(double /*now*/) const override { return events_.nextDue(); }

 private:
  // Records a load and decides its outcome.
  LoadOutcome StartLoad(AdKind kind, const std::string& unit_id, const AdRequest& request);
  struct PlannedLoad {
    std::optional<AdKind> kind;
    LoadOutcome outcome;
  };

  engine::Engine& engine_;
  std::vector<std::string> app_ids_;
  std::deque<PlannedLoad> next_loads_;
  engine::RecentList<LoadRecord> loads_{kKeptLoads};
  std::array<std::uint64_t, kAdKinds> load_counts_{};
  adnetworks::DelayedEvents events_;
  std::unique_ptr<RewardBasedVideoAd> reward_based_video_;
};

// Registers the app with the network.
inline void Initialize(std::string app_id) { MobileAdsNetwork::Get().Initialize(std::move(app_id)); }

}  // namespace adnetworks::mobile_ads
