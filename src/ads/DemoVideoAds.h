#pragma once

#include <cstdint>

#include "ads/VideoAdsManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/HostObject.h"

namespace engine {
class Text;
}

// A demo panel for the rewarded-video network: a button shows a video when
// one is ready, and every video watched to the end adds one to the bonus
// count. It listens to the manager only while it is visible.
class DemoVideoAds final : public engine::Component {
 public:
  // The bonus text and the show button belong to the panel's layout.
  DemoVideoAds(engine::Text* text_bonus, engine::HostObject* button_ads);

  void OnVideoAvailable(bool IsOK);
  // Bound to the button.
  void ShowAds();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::WeakRef<VideoAdsManager> videoAdsManager;
  std::int32_t count = 0;

 private:
  void OnFinished();
  void OnFailed();
  void OnSkipped();
  void ShowCount();

  engine::WeakRef<engine::Text> _text_bonus;
  engine::WeakRef<engine::HostObject> buttonAds;
  engine::Callbacks<>::Id finishedId = 0;
  engine::Callbacks<>::Id failedId = 0;
  engine::Callbacks<>::Id skippedId = 0;
  engine::Callbacks<bool>::Id availableId = 0;
};
