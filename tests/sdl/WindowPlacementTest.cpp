/*
 * Checks how a window's place is worked out, chosen and remembered, using plain rectangles and an
 * in-memory store, so no window is opened. Fitted computes a 16:9 rectangle for a display, Choose
 * either keeps the last placement or falls back on Fitted, and Save and Load carry a placement
 * from one run to the next. The expected rectangles describe the window without its frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/Store.h"
#include "platform/sdl/WindowPlacement.h"

namespace {

using sdl::WindowBorders;
using sdl::WindowPlacement;

::testing::AssertionResult SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_RectEquals(&a, &b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a.x << "," << a.y << " " << a.w << "x" << a.h << " is not " << b.x << ","
                                       << b.y << " " << b.w << "x" << b.h;
}

TEST(WindowPlacementTest, AFirstWindowIsTheLargestOfTheGamesShapeThatFitsWithItsFrame) {
  struct Case {
    const char* what;
    SDL_Rect area;
    WindowBorders borders;
    SDL_Rect window;
  };
  // The portrait case gives 800 * 9 / 16 = 450 high, centred at (1280 - 450) / 2 = 415. The
  // desktop case has 1048 - 28 - 2 = 1018 of height inside the frame, which allows a width of 1809
  // and then a height of 1017. Its x is 2 + (1916 - 1809) / 2 = 55, and its y is 32 + 28 = 60.
  const Case cases[] = {
      {"a portrait phone screen: the width decides", {0, 0, 800, 1280}, {}, {0, 415, 800, 450}},
      {"a full HD screen: all of it", {0, 0, 1920, 1080}, {}, {0, 0, 1920, 1080}},
      {"a desktop with a panel and a title bar: the height decides",
       {0, 32, 1920, 1048}, {28, 2, 2, 2}, {55, 60, 1809, 1017}},
      {"a second display, to the right", {1920, 0, 1280, 1024}, {}, {1920, 152, 1280, 720}},
      {"an odd size rounds down, never past the room", {0, 0, 1001, 601}, {}, {0, 19, 1001, 563}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SDL_Rect fitted = WindowPlacement::Fitted(c.area, c.borders);
    EXPECT_TRUE(SameRect(fitted, c.window));
    // The frame is added back on each side, so the whole outer window must lie in the area. On the
    // desktop the top edge is 60 - 28 = 32, exactly where the area starts.
    EXPECT_GE(fitted.x - c.borders.left, c.area.x);
    EXPECT_GE(fitted.y - c.borders.top, c.area.y);
    EXPECT_LE(fitted.x + fitted.w + c.borders.right, c.area.x + c.area.w);
    EXPECT_LE(fitted.y + fitted.h + c.borders.bottom, c.area.y + c.area.h);
  }
}

TEST(WindowPlacementTest, TheLastPlacementIsKeptOnlyWhileItFitsAPresentDisplay) {
  const std::vector<SDL_Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const std::vector<SDL_Rect> one = {two[0]};
  struct Case {
    const char* what;
    SDL_Rect last;
    std::vector<SDL_Rect> displays;
    bool kept;
  };
  // One display must hold the whole rectangle. The window across both runs from x 1500 to 2524,
  // which the two displays cover together but neither covers alone.
  const Case cases[] = {
      {"inside the main display", {100, 80, 1280, 720}, one, true},
      {"filling it exactly", {0, 0, 1920, 1080}, one, true},
      {"on the second display", {2000, 100, 1024, 576}, two, true},
      {"on a second display that is gone", {2000, 100, 1024, 576}, one, false},
      {"across both displays", {1500, 100, 1024, 576}, two, false},
      {"partly off the top", {100, -10, 1280, 720}, one, false},
      {"larger than the display now is", {0, 0, 2560, 1440}, one, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last placement is full screen in each case, so a refused one shows that the flag is
    // dropped along with the rectangle.
    const WindowPlacement last{c.last, true};
    const std::optional<WindowPlacement> chosen = WindowPlacement::Choose(last, c.displays);
    ASSERT_TRUE(chosen.has_value());
    if (c.kept) {
      EXPECT_EQ(*chosen, last);
    } else {
      // The fallback is fitted to the first display in the list, even when the old window touched
      // another one.
      EXPECT_TRUE(SameRect(chosen->windowed, WindowPlacement::Fitted(c.displays.front())));
      EXPECT_FALSE(chosen->full_screen) << "a new window starts as a window";
    }
  }
  EXPECT_TRUE(SameRect(WindowPlacement::Choose(std::nullopt, one)->windowed, {0, 0, 1920, 1080}));
  EXPECT_FALSE(WindowPlacement::Choose(std::nullopt, {}).has_value()) << "no display known: the backend's default";
}

TEST(WindowPlacementTest, KeptInTheStoreAndReadBackOnlyWhenWhole) {
  engine::MemoryStore store;
  EXPECT_FALSE(WindowPlacement::Load(store).has_value());
  const WindowPlacement placement{{12, 34, 1024, 576}, true};
  placement.Save(store);
  ASSERT_TRUE(WindowPlacement::Load(store).has_value());
  EXPECT_EQ(*WindowPlacement::Load(store), placement);

  struct Case {
    const char* what;
    const char* key;
    std::optional<int> value;  // nothing: the key is missing
  };
  // Each case spoils one key of a good placement and leaves the others valid, so a refusal can
  // only come from that key. A height of 3 is positive and still refused.
  for (const Case& c : {Case{"a key missing", "WindowHeight", std::nullopt}, Case{"no width", "WindowWidth", 0},
                        Case{"a sliver", "WindowHeight", 3}, Case{"a negative size", "WindowWidth", -800}}) {
    SCOPED_TRACE(c.what);
    engine::MemoryStore damaged;
    placement.Save(damaged);
    // The store is rebuilt without the key under test, and the bad value is added only if the case
    // has one. With no value the key stays absent, which differs from a stored zero.
    engine::MemoryStore copy;
    for (const auto& [key, value] : damaged.All())
      if (key != c.key) copy.SetInt(key, value);
    if (c.value) copy.SetInt(c.key, *c.value);
    EXPECT_FALSE(WindowPlacement::Load(copy).has_value());
  }
}

}  // namespace
