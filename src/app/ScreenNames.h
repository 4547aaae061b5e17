#pragma once

// The app's screens, loaded by name: the menu it opens on and the table.
namespace app {

inline constexpr const char* kMenuScreen = "Menu";
inline constexpr const char* kGamePlayScreen = "GamePlay";

}  // namespace app
