/*
 * Builds a new request from the same fixed values on every call, so banner, interstitial and
 * rewarded video loads carry identical targeting.
 */
#include "ads/AdmobAdRequest.h"

namespace AdMob::AdMobManager {

adnetworks::mobile_ads::AdRequest AdmobAdRequest::CreateAdRequest() const {
  return adnetworks::mobile_ads::AdRequest::Builder()
      .AddTestDevice("SIMULATOR")
      .AddTestDevice("")
      .AddKeyword("game")
      .SetGender(adnetworks::mobile_ads::Gender::Male)
      .SetBirthday({1985, 1, 1})
      .TagForChildDirectedTreatment(false)
      .AddExtra("color_bg", "9B30FF")
      .Build();
}

}  // namespace AdMob::AdMobManager
