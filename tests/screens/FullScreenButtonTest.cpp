#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/GameData.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Screens.h"
#include "support/HeadlessTest.h"

namespace {

using engine::HostObject;
using engine::Vec2;

constexpr const char* kButton = "button_full_screen";

struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Each screen with the full-screen button, and the edges it keeps to.
struct ScreenCase {
  const char* screen;
  Vec2 edge;         // the corner it belongs to (0 or 1 on each axis)
  Vec2 from_edge;    // its centre's distance from that corner, in logical pixels
  const char* name;  // for the test's name
};
const ScreenCase kScreens[] = {
    {"Menu", {0, 1}, {440, 60}, "Menu"},
    {"GamePlay", {1, 1}, {230, 55}, "Table"},
};

class FullScreenButtonTest : public testing_support::HeadlessTest, public testing::WithParamInterface<ScreenCase> {
 protected:
  void Load() {
    store().SetInt(app::GameData::kMoneyKey, 1000);
    store().SetInt(app::GameData::kMoneyPlayKey, 0);
    screens::RegisterScreens(engine());
    engine().LoadScreen(GetParam().screen);
    Frame();  // the load
    Frame();  // the screen starts
  }
  bool Shown() { return Find(kButton).activeInHierarchy(); }
  // Where the element lies on the logical screen (y up).
  Box ScreenBox(const HostObject& o) {
    const Vec2 min = o.rectMin(), size = o.size();
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2 corner : {min, Vec2{min.x + size.x, min.y}, Vec2{min.x, min.y + size.y}, min + size}) {
      const Vec2 at = o.worldTransform().Apply(corner);
      box = {std::min(box.left, at.x), std::min(box.bottom, at.y), std::max(box.right, at.x), std::max(box.top, at.y)};
    }
    return box;
  }
  void Walk(HostObject& o, const std::function<void(HostObject&)>& visit) {
    visit(o);
    for (const auto& child : o.children()) Walk(*child, visit);
  }
};

// Where full screen is not offered (the headless runner, the desktop's
// window) there is no button; where it is, the button shows, a tap asks
// once with a click, and it goes as the screen is filled and comes back
// when the player leaves full screen.
TEST_P(FullScreenButtonTest, ShowsWhileOfferedAndATapAsksForFullScreen) {
  Load();
  EXPECT_FALSE(Shown());
  EXPECT_THROW(Tap(kButton), std::runtime_error);

  backend().OfferFullScreen(true);
  Frame();
  ASSERT_TRUE(Shown());
  ASSERT_NE(Find(kButton).GetComponent<engine::Button>(), nullptr);
  backend().audio().Clear();
  Tap(kButton);
  EXPECT_EQ(backend().fullScreenRequests(), 1);
  EXPECT_FALSE(Shown()) << "still shown in full screen";
  bool clicked = false;
  for (const engine::AudioEvent& e : backend().audio().plays()) clicked |= e.clip == "click";
  EXPECT_TRUE(clicked);

  backend().OfferFullScreen(true);  // the player left full screen
  Frame();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(backend().fullScreenRequests(), 1);
}

// From 16:9 to 21:9 the button keeps its distance from its corner, and
// covers no other button, text or readout.
TEST_P(FullScreenButtonTest, KeepsToItsCornerClearOfEverythingElse) {
  Load();
  backend().OfferFullScreen(true);
  Frame();
  for (const Vec2 output : {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1680, 720}}) {
    engine().SetOutputSize(int(output.x), int(output.y));
    Frame();
    const Vec2 screen = engine().screenFit().logical;
    SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
    const Box button = ScreenBox(Find(kButton));
    const Vec2 centre{(button.left + button.right) / 2, (button.bottom + button.top) / 2};
    const Vec2 corner{GetParam().edge.x * screen.x, GetParam().edge.y * screen.y};
    EXPECT_NEAR(std::abs(centre.x - corner.x), GetParam().from_edge.x, 0.5f);
    EXPECT_NEAR(std::abs(centre.y - corner.y), GetParam().from_edge.y, 0.5f);
    EXPECT_TRUE(button.left >= 0 && button.bottom >= 0 && button.right <= screen.x && button.top <= screen.y);
    int compared = 0;
    Walk(engine().screenRoot(), [&](HostObject& o) {
      if (o.name() == kButton || !o.activeInHierarchy()) return;
      const bool readout = o.name() == "money_bar" || o.name() == "money_panel" || o.name() == "stake_panel";
      if (!readout && !o.GetComponent<engine::Button>() && !o.GetComponent<engine::Text>()) return;
      ++compared;
      EXPECT_FALSE(button.Overlaps(ScreenBox(o))) << "covers " << o.name();
    });
    EXPECT_GT(compared, 5);
    // Shown only while saves fail, on the money's bar.
    EXPECT_FALSE(button.Overlaps(ScreenBox(Find("save_warning"))));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenButtonTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

}  // namespace
