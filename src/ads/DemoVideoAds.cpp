/*
 * Ties the panel's button and bonus text to the rewarded-video manager. Awake initialises the
 * manager and draws the count; between OnEnable and OnDisable, the static hooks switch the button
 * and raise the count.
 */
#include "ads/DemoVideoAds.h"

#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/Text.h"

DemoVideoAds::DemoVideoAds(engine::Text* text_bonus, engine::HostObject* button_ads)
    : _text_bonus(text_bonus), buttonAds(button_ads) {}

void DemoVideoAds::Awake() {
  if (VideoAdsManager* manager = videoAdsManager.get()) manager->Initialize();
  ShowCount();
}

void DemoVideoAds::OnEnable() {
  finishedId = VideoAdsManager::OnFinished.Add(this, [this] { OnFinished(); });
  failedId = VideoAdsManager::OnFailed.Add(this, [this] { OnFailed(); });
  skippedId = VideoAdsManager::OnSkipped.Add(this, [this] { OnSkipped(); });
  availableId = VideoAdsManager::onVideoAvailable.Add(this, [this](bool ok) { OnVideoAvailable(ok); });
  VideoAdsManager* manager = videoAdsManager.get();
  // The manager stops reporting once a video is ready, so a report made while the panel was
  // disabled has to be caught up here.
  if (manager && manager->IsReady()) OnVideoAvailable(true);
}

void DemoVideoAds::OnDisable() {
  // The ids saved by OnEnable select exactly this panel's handlers and leave other subscribers
  // alone.
  VideoAdsManager::OnFinished.Remove(finishedId);
  VideoAdsManager::OnFailed.Remove(failedId);
  VideoAdsManager::OnSkipped.Remove(skippedId);
  VideoAdsManager::onVideoAvailable.Remove(availableId);
}

void DemoVideoAds::OnVideoAvailable(bool IsOK) {
  if (engine::HostObject* button = buttonAds.get()) button->SetActive(IsOK);
}

void DemoVideoAds::ShowAds() {
  if (VideoAdsManager* manager = videoAdsManager.get()) manager->ShowAd();
  // Hides the button at once; after the show's result the manager polls again, and its report
  // brings the button back.
  OnVideoAvailable(false);
}

void DemoVideoAds::OnFinished() {
  ++count;
  ShowCount();
  engine::LogLine("OnFinished");
}

void DemoVideoAds::OnFailed() { engine::LogLine("OnFailed"); }

void DemoVideoAds::OnSkipped() { engine::LogLine("OnSkipped"); }

void DemoVideoAds::ShowCount() {
  if (engine::Text* text = _text_bonus.get()) text->set_text(std::to_string(count));
}
