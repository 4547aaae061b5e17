#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/GameData.h"
#include "game/Cards.h"
#include "game/Player.h"
#include "rules/PlayerSplits.h"
#include "screens/Screens.h"
#include "store/SqliteStore.h"
#include "support/HeadlessTest.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::MainThreadCpu;
using testing_support::Slurp;
using testing_support::WaitFor;

// The real program in a window on a virtual display, played with real mouse
// clicks from xdotool. A headless twin of the game, with the same seed, goes
// through the same steps to tell where each element is and what the money
// should come to; the window's own saved data must say the same.
class WindowGameTest : public testing_support::HeadlessTest {
 protected:
  WindowGameTest() : HeadlessTest(7) {}

  void SetUp() override {
    if (!testing_support::OnPath("Xvfb") || !testing_support::OnPath("xdotool"))
      GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh test)";
    const char* bin = std::getenv("FIVECARD_BIN");
    ASSERT_NE(bin, nullptr) << "ctest sets FIVECARD_BIN";
    bin_ = bin;
    display_ = std::make_unique<testing_support::VirtualDisplay>(folder_.path(), 1280, 720, false);
    screens::RegisterScreens(engine());
    engine().LoadScreen("Menu");
    Advance(0.5);
  }

  void StartGame() {
    game_ = std::make_unique<Child>(
        std::vector<std::string>{bin_, "--seed", "7", "--data-dir", folder_ / "data"},
        std::vector<std::string>{"DISPLAY=" + display_->name(), "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"},
        folder_ / "game.log");
    ASSERT_TRUE(WaitFor([&] { return Slurp(folder_ / "game.log").find("first frame presented") != std::string::npos; },
                        15000ms))
        << Slurp(folder_ / "game.log");
    window_ = display_->FindWindow("Five Card Table");
    ASSERT_FALSE(window_.empty());
    std::this_thread::sleep_for(500ms);  // the menu's first second, as the twin had
  }

  // Taps the element in the twin and clicks the same point in the window,
  // then lets both run for `seconds` (the window `slack` seconds more, for
  // pictures it draws the first time they are shown).
  void Step(const std::string& name, double seconds, double slack = 0.3) {
    SCOPED_TRACE(name);
    engine::HostObject& element = Find(name);
    ASSERT_TRUE(element.activeInHierarchy()) << name << " is not on the screen";
    const engine::Vec2 at = engine::ScreenCenter(element);
    Tap(name);
    Advance(seconds);
    // The window is 1280x720 at the display's corner, so its pixels are the
    // logical ones, y turned downwards.
    const int x = int(at.x), y = int(engine().screenSize().y - at.y);
    display_->Click(window_, x, y);
    std::this_thread::sleep_for(std::chrono::milliseconds(int((seconds + slack) * 1000)));
    if (engine().screenName() == "GamePlay") WaitUntilStill();
  }

  // The back key (Escape) pressed once, in the twin and in the window, then
  // `seconds` for both.
  void Escape(double seconds) {
    HoldBackKey();
    Frame();
    HoldBackKey(false);
    Advance(seconds);
    display_->Run("xdotool windowfocus --sync " + window_ + " key Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(int((seconds + 0.5) * 1000)));
  }

  // The table sleeps when nothing moves, so a main thread that has used no
  // CPU for a while has caught up with every click (a loaded machine or a
  // sanitizer build can lag far behind the clock).
  void WaitUntilStill() {
    long long last = MainThreadCpu(game_->pid());
    int still = 0;
    for (int i = 0; i < 100 && still < 4; ++i) {
      std::this_thread::sleep_for(100ms);
      const long long now = MainThreadCpu(game_->pid());
      still = now == last ? still + 1 : 0;
      last = now;
    }
  }

  bool Shown(const std::string& name) {
    engine::HostObject* o = engine().FindObject(name);
    return o && o->activeInHierarchy();
  }

  testing_support::TempFolder folder_;
  std::string bin_, window_;
  std::unique_ptr<testing_support::VirtualDisplay> display_;
  std::unique_ptr<Child> game_;
};

TEST_F(WindowGameTest, AWholeGameWithTheMouseFromTheMenuAndBack) {
  StartGame();
  // The menu never rests (its wheel turns), so its steps wait by the clock.
  Step("button_play", 0.6, 2.0);
  ASSERT_TRUE(Shown("panel_level_select"));
  Step("stake0", 1.2, 2.0);
  ASSERT_EQ(engine().screenName(), "GamePlay");

  // Two cards up: the first pair the rules accept for the twin's deal,
  // which is the window's too.
  const game::Player& player = *Find("seat0").GetComponent<game::Player>();
  const rules::SplitTable splits = rules::PlayerSplits(game::HandOf(player.playerCardList));
  int chosen = 0;
  while (chosen < rules::kSplitCount && !splits[static_cast<std::size_t>(chosen)].valid()) ++chosen;
  ASSERT_LT(chosen, rules::kSplitCount) << "no pair of the deal is valid";
  for (int position = 0; position < rules::kHandSize; ++position)
    if (rules::Holds(rules::kUpPairs[static_cast<std::size_t>(chosen)], position))
      Step("seat0_down" + std::to_string(position), 0.3);
  ASSERT_FALSE(Shown("alert_panel"));

  Step("seat1", 0.5);
  Step("seat2", 0.5);
  Step("seat3", 1.6);
  ASSERT_TRUE(Shown("results_panel"));
  if (Shown("AdInterstitialClose")) Step("AdInterstitialClose", 0.5);
  Step("button_results_back", 1.2);
  ASSERT_EQ(engine().screenName(), "Menu");
  const int expected = store().GetInt(app::GameData::kMoneyKey, -1);
  ASSERT_NE(expected, 1000) << "this deal must move money, or the check below would pass without a game";

  const std::string log = Slurp(folder_ / "game.log");
  EXPECT_EQ(game_->Stop(), 0) << log;
  store::SqliteStore saved(folder_ / "data/store.db");
  EXPECT_EQ(saved.GetInt(app::GameData::kMoneyKey, -1), expected) << "the window's game came out as the twin's\n"
                                                                  << log;
  EXPECT_EQ(saved.GetInt(app::GameData::kMoneyPlayKey, -1), 0) << "the first stake";
  EXPECT_EQ(Slurp(folder_ / "game.log").find("error"), std::string::npos) << Slurp(folder_ / "game.log");
}

// Escape acts on what is in front: it asks to quit, cancels the question
// (so that the menu under it can be used: the sound is switched off), closes
// the settings panel, and asks again; the question confirmed ends the game.
TEST_F(WindowGameTest, EscapeCancelsTheQuitQuestionAndClosesAPanel) {
  StartGame();
  Escape(0.3);
  ASSERT_TRUE(Shown("DialogConfirm"));
  Escape(0.3);
  ASSERT_FALSE(Shown("Dialog"));
  Step("button_settings", 0.6, 2.0);
  Step("sound_switch", 0.3, 1.0);
  ASSERT_EQ(store().GetInt(app::GameData::kIsSoundKey, -1), 0);
  Escape(0.6);
  ASSERT_FALSE(Shown("panel_setting"));
  ASSERT_FALSE(Shown("Dialog")) << "one press, one layer";
  Escape(0.3);
  ASSERT_TRUE(Shown("DialogConfirm"));
  Step("DialogConfirm", 0.3, 1.0);

  EXPECT_EQ(game_->WaitForExit(testing_support::kExitPatience), 0)
      << "the confirmed question ends the game\n" << Slurp(folder_ / "game.log");
  const std::string log = Slurp(folder_ / "game.log");
  store::SqliteStore saved(folder_ / "data/store.db");
  EXPECT_EQ(saved.GetInt(app::GameData::kIsSoundKey, -1), 0) << "the menu was reached under the cancelled question\n"
                                                             << log;
}

}  // namespace
