#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/Callbacks.h"
#include "platform/engine/Object.h"

namespace adnetworks::mobile_ads {

// The event records of the mobile ads network. Every event passes the object
// that raised it (the sender) and its record.
struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
  std::string Message;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

template <class Args>
using AdEvent = engine::Callbacks<const engine::Object&, const Args&>;

// Banner sizes: a smart banner spans the full width of the screen.
enum class AdSize { Banner, SmartBanner };
enum class AdPosition { Top, Bottom };

enum class AdKind { Banner, Interstitial, RewardedVideo };
inline constexpr std::size_t kAdKinds = 3;

const char* AdKindName(AdKind kind);

}  // namespace adnetworks::mobile_ads
