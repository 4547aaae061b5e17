/*
 * Walks the table's guide through its steps with a fixed hand and checks at each one that it
 * covers none of the table's buttons. The steps advance by real play (a split, the guide's own
 * button, an opening), and each look records the step's name before it searches the screen, so the
 * final list also proves the order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/TableGuide.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "screens/TableFixture.h"

namespace {

using engine::HostObject;
using engine::Vec2;

struct Rect {
  Vec2 low, high;
  // Strict comparisons: rectangles that only share an edge, such as x 0 to 10 and x 10 to 20, do
  // not overlap.
  bool Overlaps(const Rect& o) const {
    return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
  }
};

// An upright element's rectangle on the screen.
Rect OnScreen(const HostObject& o) {
  // Two opposite corners are enough only while the element is not rotated; sorting them keeps low
  // below high if the transform mirrors it.
  const engine::Affine2 t = o.worldTransform();
  const Vec2 a = t.Apply(o.rectMin()), b = t.Apply(o.rectMin() + o.size());
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

class TableGuideTest : public testing_support::TableTest {
 protected:
  std::string Step() {
    const auto* guide = Find("game_manager").GetComponent<game::TableGuide>();
    return guide->step() ? game::GuideStepName(*guide->step()) : "none";
  }

  // Every tap target of the table outside the guide: shown, and a tap on
  // any of its corners or its centre would reach it, never the guide; and
  // no guide button lies over any part of it.
  void ExpectNothingOfTheTableCovered() {
    HostObject& guide = Find("guide");
    std::vector<const HostObject*> own;
    for (const char* name : {"guide_next", "guide_skip"})
      if (HostObject& b = Find(name); b.activeInHierarchy()) own.push_back(&b);
    int checked = 0;
    // A std::function, since the lambda has to call itself by name for the children. Returning at
    // the guide or at a hidden object skips everything below it too.
    std::function<void(HostObject&)> visit = [&](HostObject& o) {
      if (&o == &guide || !o.activeInHierarchy()) return;
      if (o.GetComponent<engine::Button>()) {
        SCOPED_TRACE(o.name());
        ++checked;
        const Rect r = OnScreen(o);
        for (const HostObject* b : own) EXPECT_FALSE(OnScreen(*b).Overlaps(r)) << "under " << b->name();
        // The corners are tried 2 units inside, clear of the edge itself. A hit may be a child of
        // the guide, so its parents are checked as well.
        const Vec2 inside{2, 2};
        for (Vec2 p : {engine::ScreenCenter(o), r.low + inside, r.high - inside})
          for (HostObject* hit = engine().eventSystem().HitTest(engine(), p); hit; hit = hit->parent())
            EXPECT_NE(hit, &guide) << "the guide takes a tap at " << p.x << "," << p.y;
      }
      for (const auto& child : o.children()) visit(*child);
    };
    visit(engine().screenRoot());
    // Guards against passing because the search found hardly any buttons.
    EXPECT_GT(checked, 10);
  }
};

TEST_F(TableGuideTest, AtEveryStepTheGuideLeavesEveryTapOfTheTableWhereItWas) {
  OpenTable();
  Deal({"6P 7T 5P 4P 1P", "3P 9B 13T 6H 2P", "1B 2T 3H 8P 5B", "10B 2T 3H 4H 12B"});
  Frame();
  std::vector<std::string> steps;
  const auto look = [&] {
    steps.push_back(Step());
    SCOPED_TRACE(steps.back());
    EXPECT_TRUE(Find("guide").activeInHierarchy());
    ExpectNothingOfTheTableCovered();
  };
  look();
  MoveUp(2, 4);  // down 7, up 6 of one suit: valid
  look();
  Tap("guide_next");
  look();
  Tap("guide_next");
  look();
  Tap("seat1");
  look();
  Tap("seat2");
  Tap("seat3");
  Advance(1.3);
  look();
  EXPECT_EQ(steps, (std::vector<std::string>{"split", "readouts", "stronger", "open", "label", "results"}));
}

}  // namespace
