#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameData.h"
#include "platform/engine/HostObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "screens/Screens.h"
#include "store/SqliteStore.h"
#include "support/HeadlessTest.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Child;
using testing_support::Slurp;
using testing_support::WaitFor;
using testing_support::WindowGeometry;

struct Screen {
  int width, height;
  bool manager = true;  // a window manager runs
};

std::ostream& operator<<(std::ostream& out, const Screen& s) { return out << s.width << "x" << s.height; }

// The real program on screens of other sizes than the game's, under a window
// manager that frames it and takes it to full screen. A headless twin tells
// where the menu's elements are; the window's saved data tells that each
// click landed on what it aimed at.
class WindowFitTest : public testing_support::HeadlessTest, public testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "xprop", "evilwm"})
      if (!testing_support::OnPath(tool)) GTEST_SKIP() << "needs " << tool << " (scripts/deps.sh test)";
    const char* bin = std::getenv("FIVECARD_BIN");
    ASSERT_NE(bin, nullptr) << "ctest sets FIVECARD_BIN";
    bin_ = bin;
    display_ =
        std::make_unique<testing_support::VirtualDisplay>(folder_.path(), GetParam().width, GetParam().height, true);
    screens::RegisterScreens(engine());
    engine().LoadScreen("Menu");
    Frame();
    Frame();
  }

  void StartGame() {
    game_.reset();
    game_ = std::make_unique<Child>(
        std::vector<std::string>{bin_, "--data-dir", folder_ / "data"},
        std::vector<std::string>{"DISPLAY=" + display_->name(), "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"},
        folder_ / "game.log");
    ASSERT_TRUE(WaitFor([&] { return Slurp(folder_ / "game.log").find("first frame presented") != std::string::npos; },
                        15000ms))
        << Slurp(folder_ / "game.log");
    window_ = display_->FindWindow("Five Card Table");
    ASSERT_FALSE(window_.empty());
    std::this_thread::sleep_for(1000ms);  // framed, and fitted to its frame
  }

  int StopGame() {
    const int status = game_->Stop();
    game_.reset();
    return status;
  }

  // Clicks the element where the twin has it, and waits for the window.
  void Click(const std::string& name) {
    display_->ClickLogical(window_, engine::ScreenCenter(Find(name)));
    std::this_thread::sleep_for(700ms);
  }

  int Saved(const char* key) { return store::SqliteStore(folder_ / "data/store.db").GetInt(key, -1); }
  // The store's `key` comes to `value` soon: the click landed.
  bool Becomes(const char* key, int value) {
    return WaitFor([&] { return Saved(key) == value; }, 10000ms);
  }
  // Clicks a switch of the settings panel until the store shows it. On a
  // machine busy with other builds, frames of a large window have come slow
  // enough that the game's clock (which takes at most a short step a frame)
  // had not yet opened the panel when the click was read, and the click fell
  // on the menu under it. A click that lands shows within the wait, so a
  // second one is never a second toggle.
  bool Switches(const std::string& name, const char* key, int value) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      Click(name);
      if (Becomes(key, value)) return true;
    }
    return false;
  }

  WindowGeometry Geometry() { return display_->Geometry(window_); }
  void ExpectOnTheScreen(const WindowGeometry& g) {
    EXPECT_GE(g.x - g.left, 0);
    EXPECT_GE(g.y - g.top, 0);
    EXPECT_LE(g.x + g.width + g.right, display_->width());
    EXPECT_LE(g.y + g.height + g.bottom, display_->height());
  }
  void ExpectFullScreen(const WindowGeometry& g) {
    EXPECT_EQ(g.x, 0);
    EXPECT_EQ(g.y, 0);
    EXPECT_EQ(g.width, display_->width());
    EXPECT_EQ(g.height, display_->height());
  }
  void PressKey(const char* key) {
    // The window manager gives the keyboard to the window under the pointer.
    display_->Run("xdotool mousemove --window " + window_ + " 10 10 key " + key);
    std::this_thread::sleep_for(1000ms);
  }

  testing_support::TempFolder folder_;
  std::string bin_, window_;
  std::unique_ptr<testing_support::VirtualDisplay> display_;
  std::unique_ptr<Child> game_;
};

TEST_P(WindowFitTest, TheWindowFitsTheScreenAndTapsLandInEverySize) {
  StartGame();
  const WindowGeometry first = Geometry();
  SCOPED_TRACE(testing::Message() << "first window " << first.width << "x" << first.height << " at " << first.x << ","
                                  << first.y);
  ExpectOnTheScreen(first);
  EXPECT_EQ(first.height, first.width * 9 / 16) << "the game's shape";
  const bool wide_enough = first.width + first.left + first.right == display_->width();
  const bool tall_enough = first.height + first.top + first.bottom >= display_->height() - 1;
  EXPECT_TRUE(wide_enough || tall_enough) << "as large as fits";

  Click("button_settings");
  EXPECT_TRUE(Switches("sound_switch", app::GameData::kIsSoundKey, 0)) << "a click in the first window";

  // A window of another shape: bars above and below the picture.
  display_->Run("xdotool windowsize " + window_ + " 600 560");
  std::this_thread::sleep_for(700ms);
  const WindowGeometry resized = Geometry();
  ASSERT_EQ(resized.width, 600);
  EXPECT_TRUE(Switches("music_switch", app::GameData::kIsMusicKey, 0)) << "a click in the resized window";

  PressKey("F11");
  ExpectFullScreen(Geometry());
  EXPECT_TRUE(Switches("sound_switch", app::GameData::kIsSoundKey, 1)) << "a click in full screen";
  EXPECT_EQ(StopGame(), 0) << Slurp(folder_ / "game.log");

  // The next run opens as this one was left. There the back key asks to
  // quit, and a click on the answer ends the game.
  EXPECT_EQ(Saved("WindowFullScreen"), 1);
  StartGame();
  ExpectFullScreen(Geometry());
  PressKey("Escape");
  HoldBackKey();  // the twin's question, to tell where its answer is
  Frame();
  HoldBackKey(false);
  Advance(0.3);
  Click("DialogConfirm");
  EXPECT_EQ(game_->WaitForExit(testing_support::kExitPatience), 0)
      << "the back key and a click in full screen\n" << Slurp(folder_ / "game.log");
  game_.reset();

  // Full screen is left for the window it had.
  StartGame();
  ExpectFullScreen(Geometry());
  PressKey("alt+Return");
  const WindowGeometry back = Geometry();
  EXPECT_EQ(back.width, resized.width);
  EXPECT_EQ(back.height, resized.height);
  Click("button_settings");
  EXPECT_TRUE(Switches("music_switch", app::GameData::kIsMusicKey, 1)) << "a click in the window full screen gave back";
  EXPECT_EQ(StopGame(), 0);
  EXPECT_EQ(Saved("WindowFullScreen"), 0);
  EXPECT_EQ(Slurp(folder_ / "game.log").find("error"), std::string::npos) << Slurp(folder_ / "game.log");
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFitTest, testing::Values(Screen{800, 1280}, Screen{1920, 1080}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

// Without a window manager no one answers a request for full screen: the
// window itself covers the display, the picture and the taps follow it, and
// the size kept is the window's own, not the display's.
class NoWindowManagerTest : public WindowFitTest {};

TEST_P(NoWindowManagerTest, FullScreenCoversTheDisplayAndGivesTheWindowBack) {
  StartGame();
  display_->Run("xdotool windowsize " + window_ + " 1200 800");
  display_->Run("xdotool windowmove " + window_ + " 100 50");
  std::this_thread::sleep_for(700ms);
  PressKey("F11");
  ExpectFullScreen(Geometry());
  Click("button_settings");
  Click("sound_switch");
  EXPECT_TRUE(Becomes(app::GameData::kIsSoundKey, 0)) << "a click in full screen";
  PressKey("F11");
  const WindowGeometry back = Geometry();
  EXPECT_EQ(back.width, 1200);
  EXPECT_EQ(back.height, 800);
  EXPECT_EQ(back.x, 100);
  EXPECT_EQ(back.y, 50);
  Click("music_switch");
  EXPECT_TRUE(Becomes(app::GameData::kIsMusicKey, 0)) << "a click in the window given back";
  EXPECT_EQ(StopGame(), 0);
  EXPECT_EQ(Saved("WindowWidth"), 1200);
  EXPECT_EQ(Saved("WindowHeight"), 800);
  EXPECT_EQ(Saved("WindowFullScreen"), 0);

  // A run that was left in full screen opens so again.
  store::SqliteStore(folder_ / "data/store.db").SetInt("WindowFullScreen", 1);
  StartGame();
  ExpectFullScreen(Geometry());
  Click("button_settings");
  Click("sound_switch");
  EXPECT_TRUE(Becomes(app::GameData::kIsSoundKey, 1)) << "a click in full screen at the start";
  EXPECT_EQ(StopGame(), 0);
  EXPECT_EQ(Saved("WindowWidth"), 1200) << "the window's size, not the display's";
  EXPECT_EQ(Slurp(folder_ / "game.log").find("error"), std::string::npos) << Slurp(folder_ / "game.log");
}

INSTANTIATE_TEST_SUITE_P(Screens, NoWindowManagerTest, testing::Values(Screen{1920, 1080, false}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
