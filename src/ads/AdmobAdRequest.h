#pragma once

#include "platform/adnetworks/AdRequest.h"

namespace AdMob::AdMobManager {

// Builds every ad request of the app the same way.
class AdmobAdRequest {
 public:
  adnetworks::mobile_ads::AdRequest CreateAdRequest() const;
};

}  // namespace AdMob::AdMobManager
