/*
 * Keeps a queue of planned load outcomes and a queue of delayed events for the simulated ads.
 * StartLoad settles a load's outcome at the moment of the call, but the ad hears of it only when
 * Tick runs the events that have fallen due on the engine's clock. Each delayed action is queued
 * with its target's life token.
 */
#include "platform/adnetworks/MobileAdsNetwork.h"

#include <algorithm>

#include "platform/adnetworks/RewardBasedVideoAd.h"

namespace adnetworks::mobile_ads {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::RewardedVideo: return "rewarded";
  }
  return "?";
}

MobileAdsNetwork::MobileAdsNetwork(engine::Engine& engine)
    : engine_(engine), reward_based_video_(std::make_unique<RewardBasedVideoAd>()) {}

MobileAdsNetwork::~MobileAdsNetwork() = default;

MobileAdsNetwork& MobileAdsNetwork::Get() { return engine::Engine::Current().Service<MobileAdsNetwork>(); }

void MobileAdsNetwork::Initialize(std::string app_id) { app_ids_.push_back(std::move(app_id)); }

void MobileAdsNetwork::SetNextLoad(std::optional<AdKind> kind, LoadOutcome outcome) {
  next_loads_.push_back({kind, std::move(outcome)});
}

MobileAdsNetwork::LoadOutcome MobileAdsNetwork::StartLoad(AdKind kind, const std::string& unit_id,
                                                          const AdRequest& request) {
  loads_.Add({kind, unit_id, request, engine_.time()});
  ++load_counts_[static_cast<std::size_t>(kind)];
  // The first entry that names this kind or no kind is taken. With banner, then any, queued, an
  // interstitial load uses the second and leaves the first for a later banner.
  auto it = std::find_if(next_loads_.begin(), next_loads_.end(),
                         [kind](const PlannedLoad& p) { return !p.kind || *p.kind == kind; });
  if (it == next_loads_.end()) return {};
  LoadOutcome outcome = std::move(it->outcome);
  next_loads_.erase(it);
  return outcome;
}

void MobileAdsNetwork::Deliver(const engine::Object& target, float delay, std::function<void()> action) {
  events_.Schedule(engine_.time() + delay, target.lifeToken(), std::move(action));
}

void MobileAdsNetwork::Tick(float /*dt*/) { events_.RunDue(engine_.time()); }

}  // namespace adnetworks::mobile_ads
