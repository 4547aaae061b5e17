#pragma once

namespace engine {
class HostObject;
}

namespace screens {

inline constexpr const char* kAdsTestScreen = "AdsTest";

// The ad test screen: the mobile-ads test panel on the left, the
// rewarded-video demo panel on the right.
void BuildAdsTestScreen(engine::HostObject& root);

}  // namespace screens
