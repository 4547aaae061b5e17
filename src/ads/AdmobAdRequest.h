#pragma once

#include "platform/ads/AdRequest.h"

namespace AdMob::AdMobManager {

// Builds every ad request of the app the same way.
class AdmobAdRequest {
 public:
  mobile_ads::AdRequest CreateAdRequest() const;
};

}  // namespace AdMob::AdMobManager
