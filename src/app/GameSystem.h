#pragma once

#include <cstdint>
#include <memory>

#include "ads/AdMobManager.h"
#include "ads/VideoAdsManager.h"
#include "app/GameState.h"
#include "platform/engine/Component.h"

// What the screens share in memory for the whole run: the app state, the two
// advertising managers and the money the chosen stake needs. Created on
// first use on the persistent host object "GameSystem"; creating it starts
// the advertising layer.
class GameSystem final : public engine::Component {
 public:
  // The one app system, created on first use.
  static GameSystem& Instane();

  GameState gameState = GameState::HOME;
  std::unique_ptr<AdMob::AdMobManager::AdMobManager> adMobManager;
  // On the "VideoAdsManager" host object, a child of this one's host.
  engine::WeakRef<VideoAdsManager> videoAdsManager;
  std::int32_t targetShowInterstitailCount = 3;
  std::int32_t currentTargetShowInterstitailCount = 0;
  // Riel: eight times the stake last chosen, or last dealt at; 0 until then.
  std::int32_t money_target = 0;

 private:
  void Initialize();

  static inline engine::WeakRef<GameSystem> instance;
};
