#pragma once

#include <string>

namespace AdMob::AdMobManager {

// The ids a mobile-ads manager is built from. Every field is empty until its
// creator sets it; the manager reads only the Android fields, on every
// platform.
struct AdMobConfiguration {
  std::string IOS_AppID;
  std::string Android_AppID;
  std::string IOS_BannerID;
  std::string Android_BannerID;
  std::string IOS_InterstitailID;
  std::string Android_InterstitialID;
  std::string IOS_VideoRewordID;
  std::string Android_VideoRewordID;
};

}  // namespace AdMob::AdMobManager
