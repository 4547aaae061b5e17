/*
 * Draws a banner ad as a strip with a text on it and reports taps on it as events. The constructor
 * builds the strip at once, but it stays inactive until Show has been called and a load has
 * brought an ad. LoadAd, Show and Hide each change one flag and leave the outcome to Refresh.
 */
#include "platform/adnetworks/BannerView.h"

#include "platform/adnetworks/MobileAdsNetwork.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace adnetworks::mobile_ads {

BannerView::BannerView(std::string ad_unit_id, AdSize size, AdPosition position)
    : ad_unit_id_(std::move(ad_unit_id)) {
  BuildStrip(size, position);
}

// The strip is kept across scene loads, so it has to be taken down with the view.
BannerView::~BannerView() { engine::HostObject::Destroy(strip_.get()); }

void BannerView::BuildStrip(AdSize size, AdPosition position) {
  engine::HostObject& strip = engine::CreateObject("AdBanner");
  engine::DontDestroyOnLoad(strip);
  // Used for both anchor and pivot, so the strip lies flush against its edge: 0 is the bottom, 1
  // the top.
  const float y = position == AdPosition::Bottom ? 0.0f : 1.0f;
  strip.SetAnchor({0.5f, y});
  strip.SetPivot({0.5f, y});
  // A smart banner spans the screen's width, whatever its shape.
  if (size == AdSize::SmartBanner) {
    strip.SetStretch(true, false);
    // The width is 0 because the stretch already supplies the screen's.
    strip.SetSize({0, adnetworks::kBannerHeight});
  } else {
    strip.SetSize({320, 50});
  }
  strip.AddComponent<engine::Image>(engine::Sprite{}, adnetworks::kBannerColor);
  strip.AddComponent<engine::Button>().onClick.Add(this, [this] { Clicked(); });
  engine::HostObject& text = strip.CreateChild("AdBannerText");
  text.SetStretch(true, true);
  text.SetSize({});
  text.AddComponent<engine::Text>("Test Ad  " + ad_unit_id_, adnetworks::kBannerFontSize, adnetworks::kAdTextColor);
  strip_ = &strip;
  Refresh();
}

void BannerView::LoadAd(const AdRequest& request) {
  MobileAdsNetwork::Get().Load(*this, AdKind::Banner, ad_unit_id_, request, [this] {
    has_ad_ = true;
    Refresh();
  });
}

void BannerView::Show() {
  shown_ = true;
  Refresh();
}

void BannerView::Hide() {
  shown_ = false;
  Refresh();
}

void BannerView::Refresh() {
  // Needing both flags lets Show and LoadAd come in either order; Hide leaves has_ad_ alone, so a
  // later Show needs no new load.
  if (engine::HostObject* strip = strip_.get()) strip->SetActive(shown_ && has_ad_);
}

void BannerView::Clicked() {
  auto& network = MobileAdsNetwork::Get();
  network.Deliver(*this, adnetworks::kEventSeconds, [this] {
    OnAdOpening.Invoke(*this, AdEventArgs{});
    OnAdLeavingApplication.Invoke(*this, AdEventArgs{});
  });
  // Both delays count from the tap, so closing falls kReturnFromClickSeconds after the opening
  // pair.
  network.Deliver(*this, adnetworks::kEventSeconds + adnetworks::kReturnFromClickSeconds,
                  [this] { OnAdClosed.Invoke(*this, AdEventArgs{}); });
}

}  // namespace adnetworks::mobile_ads
