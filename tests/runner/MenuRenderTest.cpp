#include <string>

#include "platform/headless/HeadlessBackend.h"

#include "screens/Screens.h"
#include "support/GamePictures.h"
#include "support/RenderFixture.h"

namespace {

// The menu and its panels and dialogs as a player sees them: every text on
// the screen drawn whole.
class MenuRenderTest : public testing_support::RenderTest {
 protected:
  MenuRenderTest() : RenderTest(testing_support::GamePictures()) {}
  void SetUp() override {
    screens::RegisterScreens(engine());
    engine().LoadScreen("Menu");
    Advance(1.0);
  }
  void TapAndWait(const std::string& name) {
    Tap(name);
    Advance(0.5);
  }
  void Shot(const std::string& state) {
    Render("menu_" + state);
    ExpectTextsReadable(state);
  }
};

TEST_F(MenuRenderTest, MenuPanelsAndDialogsAreDrawnWhole) {
  Shot("opened");

  TapAndWait("button_play");
  ASSERT_TRUE(Find("panel_level_select").activeInHierarchy());
  Shot("stakes");

  // The last stake, scrolled into sight as a finger would: 10,000,000 a
  // water needs eight times that.
  const engine::Vec2 from = engine::ScreenCenter(Find("stake_viewport"));
  backend().QueuePointer(engine::PointerPhase::Down, from);
  backend().QueuePointer(engine::PointerPhase::Move, {from.x - 1500, from.y});
  backend().QueuePointer(engine::PointerPhase::Up, {from.x - 1500, from.y});
  Frame();
  TapAndWait("stake8");
  ASSERT_TRUE(Find("Dialog").activeInHierarchy()) << "the refusal";
  Shot("refusal");
  TapAndWait("DialogClose");
  TapAndWait("stake_close");

  TapAndWait("button_settings");
  ASSERT_TRUE(Find("panel_setting").activeInHierarchy());
  Shot("settings");
  TapAndWait("setting_close");

  HoldBackKey();
  Advance(0.1);
  HoldBackKey(false);
  ASSERT_TRUE(Find("Dialog").activeInHierarchy()) << "the quit question";
  Shot("quit");
}

}  // namespace
