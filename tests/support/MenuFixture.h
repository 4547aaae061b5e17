#pragma once

#include <memory>
#include <string>

#include "support/HeadlessTest.h"

namespace engine {
class HostObject;
}

namespace store {
class PersistentStore;
}

namespace adnetworks::video_network {
class VideoNetwork;
}

namespace testing_support {

// The "Menu" screen in a headless engine, with the rewarded-video network
// told by the test when a video is ready, and an empty stand-in for the
// table so that entering a stake lands on a quiet screen.
class MenuFixture : public HeadlessTest {
 protected:
  static constexpr const char* kPlacement = "Rewarded_Android";
  // Longer than a button's animation before its action (0.35 s).
  static constexpr double kAfterAnimation = 0.4;

  explicit MenuFixture(std::unique_ptr<engine::IntStore> store = nullptr);
  // On a store that keeps games, handed to the engine as the program hands it.
  explicit MenuFixture(std::unique_ptr<store::PersistentStore> store);

  // Loads "Menu" and runs the frame in which the menu starts.
  void LoadMenu();
  // Taps the named element and lets its button animation finish.
  void TapAndWait(const std::string& name);
  // Drags from the centre of the named element by `dx` pixels in steps.
  void DragSideways(const std::string& name, float dx);

  std::string TextOf(const std::string& name);
  std::string MoneyText() { return TextOf("money_text"); }
  bool Visible(const std::string& name);
  adnetworks::video_network::VideoNetwork& video();
};

}  // namespace testing_support
