#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/HeadlessTest.h"

namespace {

using engine::BackLayer;
using engine::BackSubscription;

class BackKeyTest : public testing_support::HeadlessTest {
 protected:
  // A handler that notes its name and acts, or declines when `acts` is false.
  BackSubscription Listen(BackLayer layer, std::string name, bool acts = true) {
    return engine::OnBackKey(layer, [this, name = std::move(name), acts] {
      heard_.push_back(name);
      return acts;
    });
  }
  // The key goes down and stays down over a few frames, then comes up.
  std::vector<std::string> Press() {
    heard_.clear();
    HoldBackKey();
    Advance(0.1);
    HoldBackKey(false);
    Frame();
    return heard_;
  }

  std::vector<std::string> heard_;
};

TEST_F(BackKeyTest, EachPressGoesToTheTopmostLayerOnceAndTheLatestWithinIt) {
  // Registered out of order: the layer decides, then the latest in a layer.
  BackSubscription panel_first = Listen(BackLayer::Panel, "panel opened first");
  BackSubscription dialog = Listen(BackLayer::Dialog, "dialog");
  BackSubscription screen = Listen(BackLayer::Screen, "screen");
  BackSubscription ad = Listen(BackLayer::Ad, "ad");
  BackSubscription panel_last = Listen(BackLayer::Panel, "panel opened last");

  struct Step {
    BackSubscription* close_after;
    const char* heard;
  };
  const Step steps[] = {
      {&dialog, "dialog"},
      {&ad, "ad"},
      {&panel_last, "panel opened last"},
      {&panel_first, "panel opened first"},
      {&screen, "screen"},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(Press(), std::vector<std::string>{step.heard});
    EXPECT_TRUE(step.close_after->active());
    step.close_after->Reset();
    EXPECT_FALSE(step.close_after->active());
  }
  EXPECT_TRUE(Press().empty()) << "nothing left to hear it";
}

TEST_F(BackKeyTest, AHandlerThatDeclinesLetsThePressGoToTheLayerBelow) {
  BackSubscription screen = Listen(BackLayer::Screen, "screen");
  BackSubscription closing = Listen(BackLayer::Panel, "closing panel", false);
  EXPECT_EQ(Press(), (std::vector<std::string>{"closing panel", "screen"}));
}

// The key stays down over several frames after the press: the question it
// opened, or the menu that closing an ad uncovered, waits for the next press.
TEST_F(BackKeyTest, AHeldKeyDoesNotReachTheLayerItsPressOpenedOrUncovered) {
  std::optional<BackSubscription> question;
  BackSubscription menu = engine::OnBackKey(BackLayer::Screen, [&] {
    heard_.push_back("menu");
    question = Listen(BackLayer::Dialog, "question");
    return true;
  });
  EXPECT_EQ(Press(), std::vector<std::string>{"menu"});
  EXPECT_EQ(Press(), std::vector<std::string>{"question"});

  std::optional<BackSubscription> ad;
  ad = engine::OnBackKey(BackLayer::Ad, [&] {
    heard_.push_back("ad");
    ad.reset();
    return true;
  });
  question->Reset();
  EXPECT_EQ(Press(), std::vector<std::string>{"ad"});
  EXPECT_EQ(Press(), std::vector<std::string>{"menu"});
}

TEST_F(BackKeyTest, ASubscriptionEndsWithItsOwnerAndMovesWithIt) {
  BackSubscription screen = Listen(BackLayer::Screen, "screen");
  {
    BackSubscription gone = Listen(BackLayer::Panel, "gone");
  }
  EXPECT_EQ(Press(), std::vector<std::string>{"screen"});

  BackSubscription moved;
  {
    BackSubscription first = Listen(BackLayer::Panel, "panel");
    moved = std::move(first);
    EXPECT_FALSE(first.active());  // NOLINT(bugprone-use-after-move): a moved-from token is empty
  }
  EXPECT_EQ(Press(), std::vector<std::string>{"panel"});
  moved = Listen(BackLayer::Ad, "ad");
  EXPECT_EQ(Press(), std::vector<std::string>{"ad"}) << "the panel's registration ended when it was replaced";
  moved.Reset();
  EXPECT_EQ(Press(), std::vector<std::string>{"screen"});
}

engine::EngineOptions On(engine::RuntimePlatform platform) {
  engine::EngineOptions options;
  options.platform = platform;
  options.echo_log = false;
  return options;
}

// A registration kept by something that outlives the engine (a service
// destroyed after the registry, a test's variable) ends harmlessly.
TEST(BackKeyLifetimeTest, ASubscriptionMayOutliveTheEngine) {
  BackSubscription kept;
  int heard = 0;
  {
    engine::HeadlessBackend backend;
    engine::Engine engine(backend, std::make_unique<engine::MemoryStore>(), On(engine::RuntimePlatform::Android));
    kept = engine::OnBackKey(BackLayer::Screen, [&heard] { return ++heard > 0; });
    backend.SetBackHeld(true);
    engine.Step(engine::HeadlessBackend::kFrame);
    EXPECT_EQ(heard, 1);
  }
  EXPECT_FALSE(kept.active());
  kept.Reset();
}

TEST(BackKeyLifetimeTest, APlatformWithoutABackKeyDeliversNone) {
  engine::HeadlessBackend backend;
  engine::Engine engine(backend, std::make_unique<engine::MemoryStore>(), On(engine::RuntimePlatform::IPhonePlayer));
  int heard = 0;
  BackSubscription screen = engine::OnBackKey(BackLayer::Screen, [&heard] { return ++heard > 0; });
  backend.SetBackHeld(true);
  engine.Step(engine::HeadlessBackend::kFrame);
  EXPECT_EQ(heard, 0);
}

}  // namespace
