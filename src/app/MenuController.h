#pragma once

#include <string>
#include <vector>

#include "app/MenuConfig.h"
#include "platform/engine/BackKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameSystem;

namespace engine {
class HostObject;
class Text;
}  // namespace engine

namespace app {

class GameData;
class SettingController;

// The "Menu" screen: the player's money, the pulsing play button, the turning
// wheel, the buttons to the stake and settings panels, the store links, the
// gift of a rewarded video, and the back key's quit question.
class MenuController final : public engine::Component {
 public:
  // Wired by the screen's layout.
  engine::WeakRef<SettingController> settingController;
  engine::WeakRef<engine::Text> coinText;
  engine::WeakRef<engine::HostObject> buttonPlay;
  engine::WeakRef<engine::HostObject> buttonGift;
  engine::WeakRef<engine::HostObject> panelLevelSelect;
  engine::WeakRef<engine::HostObject> panelStatistics;
  // Shown while the money opens no stake: a lock with the smallest stake's
  // sum, pointing to the gift.
  engine::WeakRef<engine::HostObject> moneyShort;
  std::string rateURL = menu_config::kRateURL;
  std::string moreGameURL = menu_config::kMoreGameURL;
  // What the table shows first: painted ahead once the player asks to play,
  // not while the menu only stands, so that a menu left open holds no more
  // memory than it shows.
  std::vector<std::string> tablePictures;
  engine::WeakRef<engine::HostObject> wheels;
  // Degrees per second, counter-clockwise.
  float speed = 1;
  engine::WeakRef<GameSystem> gameSystem;
  engine::WeakRef<GameData> gameData;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // The buttons' handlers, each given the tapped button.
  void PlayGame(engine::HostObject& button);
  void Setting(engine::HostObject& button);
  void Rate(engine::HostObject& button);
  void MoreGame(engine::HostObject& button);
  // The statistics button: the games kept.
  void Statistics(engine::HostObject& button);
  void ShowVideoAdsReward(engine::HostObject& button);

  // The money, and whether it opens a stake.
  void MoneyText();
  void ShowMessageQuit();

  // Registered with the rewarded-video manager.
  void OnFinished();
  void OnVideoAvailable(bool isAvaible);

 private:
  // The back key when nothing is in front of the menu: the quit question.
  bool OnBackKey();
  // The click, then the button's animation; `action` runs after it while the
  // menu is still there.
  void ClickThen(engine::HostObject& button, void (MenuController::*action)());
  void OpenLevelSelect();
  void OpenSetting();
  void OpenRate();
  void OpenMoreGame();
  void OpenStatistics();
  void ShowVideo();

  engine::BackSubscription backKey_;
};

}  // namespace app
