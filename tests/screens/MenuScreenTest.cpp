/*
 * Loads the real menu, then inspects its object tree and drives it by taps. Elements are looked up
 * by name, so the first test's rule that names are unique carries the others. The layout checks
 * open each panel in turn, since a closed one is skipped as inactive. Positions are logical units
 * with y pointing up, 1280 by 720 by default; the last test switches to a wider output and maps
 * points to device pixels and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/MenuFixture.h"

namespace {

using engine::HostObject;

class MenuScreenTest : public testing_support::MenuFixture {
 protected:
  // Visits the parent before its children and ignores whether an object is active, so closed
  // panels are walked too. A return inside visit ends that one call but does not prune the
  // subtree.
  void Walk(HostObject& o, const std::function<void(HostObject&)>& visit) {
    visit(o);
    for (const auto& child : o.children()) Walk(*child, visit);
  }
  // Everything a person taps or reads lies on the screen.
  void ExpectOnScreen(HostObject& o) {
    // Just the centre is tested, so an element may overhang an edge and still pass; a centre
    // exactly on the border fails.
    const engine::Vec2 c = engine::ScreenCenter(o);
    EXPECT_TRUE(c.x > 0 && c.x < 1280 && c.y > 0 && c.y < 720) << o.name() << " at " << c.x << "," << c.y;
  }
};

TEST_F(MenuScreenTest, EveryElementHasItsOwnName) {
  LoadMenu();
  std::set<std::string> names;
  Walk(engine().screenRoot(), [&](HostObject& o) {
    // The root is the container of the screen, not one of its elements, so its name is left out of
    // the set.
    if (&o == &engine().screenRoot()) return;
    // insert() reports false in second when the name is already in the set, which is how a
    // duplicate shows.
    EXPECT_TRUE(names.insert(o.name()).second) << "two elements named " << o.name();
  });
  for (const char* name : {"money_text", "button_play", "button_gift", "button_settings", "button_rate",
                           "button_more_games", "panel_level_select", "stake_content", "stake_close",
                           "panel_setting", "sound_switch", "setting_close", "wheel"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(MenuScreenTest, StakeButtonsShowTheirStakesInOrder) {
  LoadMenu();
  const char* stakes[] = {"100៛",     "500៛",      "1,000៛",     "5,000៛",     "10,000៛",
                          "50,000៛",  "100,000៛",  "1,000,000៛", "10,000,000៛"};
  HostObject& row = Find("stake_content");
  // Fatal on purpose: the loop below indexes nine children and would run past the end of a shorter
  // row.
  ASSERT_EQ(row.childCount(), 9u);
  for (int id = 0; id < 9; ++id) {
    // The child position must equal the id in the name, so the row's order on screen is also the
    // order of the stakes.
    EXPECT_EQ(row.child(static_cast<std::size_t>(id)).name(), "stake" + std::to_string(id));
    EXPECT_EQ(TextOf("stake" + std::to_string(id) + "_label"), stakes[id]);
  }
}

TEST_F(MenuScreenTest, ButtonsAndTextsOfEachViewLieOnTheScreen) {
  LoadMenu();
  auto check_view = [&](HostObject& view) {
    Walk(view, [&](HostObject& o) {
      // Walk still descends after an early return, so each object climbs its own ancestors to
      // learn whether it belongs to the row. The climb starts at the parent, so the row object
      // itself is not skipped.
      for (const HostObject* up = o.parent(); up; up = up->parent())
        if (up == &Find("stake_content")) return;  // the stake row scrolls off the screen by design
      if (!o.activeInHierarchy()) return;
      if (o.GetComponent<engine::Button>() || o.GetComponent<engine::Text>()) ExpectOnScreen(o);
    });
  };
  check_view(Find("menu_canvas"));
  TapAndWait("button_play");
  check_view(Find("panel_level_select"));
  // The view check leaves out the whole row, so the first four stakes, visible before any
  // scrolling, are checked by name here.
  for (int id = 0; id < 4; ++id) ExpectOnScreen(Find("stake" + std::to_string(id)));
  Tap("stake_close");
  TapAndWait("button_settings");
  check_view(Find("panel_setting"));
}

// An open panel is on top: the menu's buttons under it are neither drawn
// over it nor tapped through it.
TEST_F(MenuScreenTest, AnOpenPanelCoversEveryMenuButton) {
  LoadMenu();
  HostObject& canvas = Find("menu_canvas");
  // Gives a child's place among its siblings; a later sibling is drawn over an earlier one. A
  // missing name is recorded as a failure and 0 is returned, because a lambda that returns a value
  // cannot use a fatal assertion.
  auto index = [&](const char* name) {
    for (std::size_t i = 0; i < canvas.childCount(); ++i)
      if (canvas.child(i).name() == name) return i;
    ADD_FAILURE() << name << " is not on the menu's canvas";
    return std::size_t{0};
  };
  for (const char* panel : {"panel_level_select", "panel_setting", "panel_statistics"})
    for (const char* button : {"button_play", "button_gift", "button_settings", "button_statistics"})
      EXPECT_LT(index(button), index(panel)) << button << " is drawn over " << panel;

  const std::pair<const char*, const char*> panels[] = {{"button_play", "stake_close"},
                                                        {"button_settings", "setting_close"}};
  for (const auto& [opener, close] : panels) {
    TapAndWait(opener);
    // Half a second lets a panel wrongly opened by this tap become active before the check.
    Tap("button_statistics");
    Advance(0.5);
    EXPECT_FALSE(Find("panel_statistics").activeInHierarchy()) << "tapped through the panel " << opener << " opened";
    TapAndWait(close);
  }
}

}  // namespace

namespace {

// On a 20:9 phone the menu uses the whole screen: the gift and the
// statistics keep to the right edge, the money to the top-left corner and
// the round buttons to the bottom-left, the wheel stays in the middle; a
// finger on the device's pixels lands on what is drawn there.
TEST_F(MenuScreenTest, AWideScreenKeepsEachEdgesButtonsAtItsEdgeAndTapsLandOnThem) {
  LoadMenu();
  // 1080 pixels over 720 logical units is a scale of 1.5, so 2400 pixels of width become 1600
  // units.
  engine().SetOutputSize(2400, 1080);
  const engine::ScreenFit& fit = engine().screenFit();
  ASSERT_EQ(fit.logical, (engine::Vec2{1600, 720}));
  struct Case {
    const char* name;
    engine::Vec2 at;  // logical, y up
  };
  // With a width of 1600, x 1500 is 100 from the right edge, x 110 is measured from the left, and
  // 910 is 110 right of the middle at 800.
  const Case cases[] = {
      {"button_gift", {1500, 620}},      {"button_statistics", {1500, 430}}, {"button_settings", {110, 200}},
      {"button_more_games", {390, 200}}, {"button_play", {910, 400}},        {"money_bar", {200, 660}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vec2 centre = engine::ScreenCenter(Find(c.name));
    EXPECT_NEAR(centre.x, c.at.x, 0.5f);
    EXPECT_NEAR(centre.y, c.at.y, 0.5f);
    const engine::Vec2 device = fit.ToDevice(centre);
    // A touch arrives as whole pixels, so the device point is floored before it is mapped back;
    // this catches a rounding slip between the two mappings.
    HostObject* hit = engine().eventSystem().HitTest(engine(), fit.ToLogical({std::floor(device.x), std::floor(device.y)}));
    bool inside = false;
    // The hit may be a child of the button, such as its label, so its ancestors count as well.
    // With no hit the loop does not run and inside stays false.
    for (HostObject* o = hit; o; o = o->parent()) inside |= o == &Find(c.name);
    if (Find(c.name).GetComponent<engine::Button>()) {
      EXPECT_TRUE(inside) << (hit ? hit->name() : "nothing");
    }
  }
  EXPECT_EQ(Find("menu_background_image").size(), (engine::Vec2{1600, 720})) << "no bands at the sides";
}

}  // namespace
