#include <string>

#include "app/GameData.h"
#include "screens/Screens.h"
#include "support/GamePictures.h"
#include "support/RenderFixture.h"

namespace {

// The table as a player sees it, state by state: every text on the screen,
// drawn whole.
class GamePlayRenderTest : public testing_support::RenderTest {
 protected:
  GamePlayRenderTest() : RenderTest(testing_support::GamePictures(), 7) {}

  void SetUp() override {
    store().SetInt(app::GameData::kMoneyKey, 250000);
    store().SetInt(app::GameData::kMoneyPlayKey, 2);
    screens::RegisterScreens(engine());
    engine().LoadScreen("GamePlay");
    Advance(0.5);
  }
};

TEST_F(GamePlayRenderTest, EveryStateOfAGameIsDrawnWhole) {
  Render("gameplay_dealt");
  ExpectTextsReadable("dealt");

  Tap("seat0_down0");
  Tap("seat0_down1");
  Advance(0.2);
  Render("gameplay_arranged");
  ExpectTextsReadable("arranged");
  if (Find("alert_panel").activeInHierarchy()) Advance(1.5);  // an invalid pair goes back down

  if (!Find("seat0_up1").GetComponent<engine::Image>()->sprite().name.starts_with("card_")) {
    Tap("seat0_down2");
    Tap("seat0_down3");
    Advance(1.5);
  }
  Tap("seat1");
  Advance(0.3);
  Render("gameplay_one_open");
  ExpectTextsReadable("one opponent opened");
  Tap("seat2");
  Tap("seat3");
  Advance(0.3);
  Render("gameplay_all_open");
  ExpectTextsReadable("all opened");
  Advance(1.5);
  ASSERT_TRUE(Find("results_panel").activeInHierarchy());
  Render("gameplay_results");
  ExpectTextsReadable("results");
}

}  // namespace
