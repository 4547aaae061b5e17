#pragma once

// The main menu's fixed values.
namespace app::menu_config {

// Riel paid for one rewarded video watched to the end.
inline constexpr int kVideoReward = 1000;

// The sound of every button on the menu and its panels.
inline constexpr const char* kClickSound = "click";

// This app's page in the store (to rate it) and its developer's page (the
// other games).
inline constexpr const char* kRateURL = "https://play.google.com/store/apps/details?id=com.fivecardtable.khmer";
inline constexpr const char* kMoreGameURL = "https://play.google.com/store/apps/developer?id=Five+Card+Table";

}  // namespace app::menu_config
