/*
 * Builds the app system on first use and, with it, both advertising managers. Instane creates the
 * host, records the instance, then runs Initialize, so later calls return at the weak reference.
 */
#include "app/GameSystem.h"

#include "ads/AdsConfig.h"
#include "platform/engine/Api.h"

GameSystem& GameSystem::Instane() {
  if (GameSystem* existing = instance.get()) return *existing;
  engine::HostObject& host = engine::CreateObject("GameSystem");
  GameSystem& system = host.AddComponent<GameSystem>();
  // Registered before Initialize, so that anything it reaches that asks for
  // the app system gets this one.
  instance = &system;
  system.Initialize();
  engine::DontDestroyOnLoad(host);
  return system;
}

void GameSystem::Initialize() {
  AdMob::AdMobManager::AdMobConfiguration configuration;
  configuration.Android_AppID = ads::config::kAppAdMob.app_id;
  configuration.Android_BannerID = ads::config::kAppAdMob.banner_id;
  configuration.Android_InterstitialID = ads::config::kAppAdMob.interstitial_id;
  configuration.Android_VideoRewordID = ads::config::kAppAdMob.video_reward_id;
  // MenuController's Start uses this manager without a null check, so it has to exist before
  // Instane returns.
  adMobManager = std::make_unique<AdMob::AdMobManager::AdMobManager>(configuration);

  engine::HostObject& video_host = engine::CreateObject("VideoAdsManager");
  VideoAdsManager& manager = video_host.AddComponent<VideoAdsManager>();
  videoAdsManager = &manager;
  // As a child of the persistent host, the video manager stays across screens with its poll.
  video_host.SetParent(host());
  manager.Initialize();
}
