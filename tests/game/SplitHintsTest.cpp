#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/SplitHints.h"
#include "platform/engine/Component.h"
#include "platform/engine/HostObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "rules/RulesCards.h"
#include "support/HeadlessTest.h"

namespace {

using game::SplitHints;
using rules_test::HandOf;

// A table's stand-in: it keeps the answers it is given, and the frames they
// came in.
struct Asker : engine::Component {
  std::vector<rules::SplitHint> answers;
  std::vector<std::uint64_t> frames;
  void Ask(const rules::Hand& hand) {
    SplitHints::Get().Request(this, hand, [this](const rules::SplitHint& hint) {
      answers.push_back(hint);
      frames.push_back(host().engine().frameCount());
    });
  }
};

class SplitHintsTest : public testing_support::HeadlessTest {
 protected:
  Asker& NewAsker() { return engine().CreateObject("asker").AddComponent<Asker>(); }
};

TEST_F(SplitHintsTest, TheAnswerComesInTheFrameAfterTheRequest) {
  Asker& asker = NewAsker();
  const rules::Hand hand = HandOf("6P 7T 5P 4P 1P");
  asker.Ask(hand);
  EXPECT_TRUE(asker.answers.empty()) << "never inside the call";
  EXPECT_EQ(engine().FrameSystemsDue(), engine().time()) << "a request keeps the frames coming";
  const std::uint64_t asked = engine().frameCount();
  Frame();
  ASSERT_EQ(asker.frames, std::vector<std::uint64_t>{asked + 1}) << "the next frame waits for the table and the hand";
  const rules::SplitHint& hint = asker.answers[0];
  EXPECT_EQ(hint.hand, hand);
  ASSERT_GE(hint.best, 0);
  EXPECT_NEAR(hint.splits[hint.best].expectedWaters, 1.1479, 0.00005);
  EXPECT_FALSE(engine().FrameSystemsDue()) << "nothing left to wait for";
}

TEST_F(SplitHintsTest, AnAnswerReadyEarlyStillWaitsForTheNextFrame) {
  Asker& asker = NewAsker();
  asker.Ask(HandOf("6P 7T 5P 4P 1P"));
  Frame();  // the table is built
  // Asked in a frame's update and ready long before that frame's own
  // delivery phase: it still comes one frame later, as a script expects.
  struct SlowAsker : engine::Component {
    Asker* asker = nullptr;
    bool asked = false;
    void Update() override {
      if (asked) return;
      asked = true;
      asker->Ask(HandOf("13P 13B 2T 9H 10P"));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  };
  engine().CreateObject("slow").AddComponent<SlowAsker>().asker = &asker;
  Frame();
  const std::uint64_t asked = engine().frameCount();
  EXPECT_EQ(asker.answers.size(), 1u);
  Frame();
  ASSERT_EQ(asker.frames.size(), 2u);
  EXPECT_EQ(asker.frames[1], asked + 1);
  EXPECT_EQ(asker.answers[1].hand, HandOf("13P 13B 2T 9H 10P"));
}

TEST_F(SplitHintsTest, AnAnswerWhoseScreenIsGoneIsDropped) {
  engine().RegisterScreen("Table", [](engine::HostObject& root) { root.CreateChild("asker").AddComponent<Asker>(); });
  engine().RegisterScreen("Menu", [](engine::HostObject&) {});
  engine().LoadScreen("Table");
  Frame();
  Asker* asker = Find("asker").GetComponent<Asker>();
  // A routine on the table asks and leaves in the same frame: the table is
  // destroyed at that frame's end, before the answer's frame.
  auto leave = engine().StartWait(Find("asker"), 0, [asker, this] {
    asker->Ask(HandOf("6P 7T 5P 4P 1P"));
    engine().LoadScreen("Menu");
  });
  Frame();
  EXPECT_EQ(engine().screenName(), "Menu");
  Frame();  // an answer to a live owner would come now; this one calls into freed memory if it is not dropped
  EXPECT_EQ(engine().FindObject("asker"), nullptr);
  // It leaves once its worker is done, without being waited for.
  for (int i = 0; i < 10000 && engine().FrameSystemsDue(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frame();
  }
  EXPECT_FALSE(engine().FrameSystemsDue());
}

TEST_F(SplitHintsTest, AHandOfTheDeckIsRequired) {
  Asker& asker = NewAsker();
  EXPECT_THROW(asker.Ask(HandOf("6P 6P 5P 4P 1P")), std::invalid_argument);
  EXPECT_THROW(asker.Ask(HandOf("6P 7T 5P 4P 15P")), std::invalid_argument);
  EXPECT_FALSE(engine().FrameSystemsDue()) << "nothing was asked";
  Frame();
  EXPECT_TRUE(asker.answers.empty());
}

TEST_F(SplitHintsTest, TheWindowTakesTheAnswerWhenReadyWithoutWaiting) {
  SplitHints& hints = SplitHints::Get();
  hints.SetPace(SplitHints::Pace::kRealTime);
  Asker& asker = NewAsker();
  asker.Ask(HandOf("6P 7T 5P 4P 1P"));
  Frame();
  // The table takes a tenth of a second or more: a frame does not wait for it.
  EXPECT_TRUE(asker.answers.empty());
  for (int i = 0; i < 60000 && asker.answers.empty(); ++i) {
    EXPECT_EQ(engine().FrameSystemsDue(), engine().time()) << "frames keep coming while it is out";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frame();
  }
  ASSERT_EQ(asker.answers.size(), 1u);
  EXPECT_NEAR(asker.answers[0].splits[asker.answers[0].best].expectedWaters, 1.1479, 0.00005);
}

// The engine goes while a worker still runs: it is waited for, and its
// answer goes nowhere.
TEST(SplitHintsShutdownTest, AnEngineEndingWithARequestOutDropsIt) {
  auto delivered = std::make_shared<bool>(false);
  {
    engine::HeadlessBackend backend;
    engine::EngineOptions options;
    options.echo_log = false;
    engine::Engine engine(backend, std::make_unique<engine::MemoryStore>(), options);
    auto& hints = SplitHints::Get();
    hints.SetPace(SplitHints::Pace::kRealTime);
    Asker& asker = engine.CreateObject("asker").AddComponent<Asker>();
    hints.Request(&asker, HandOf("6P 7T 5P 4P 1P"), [delivered, &asker](const rules::SplitHint& hint) {
      *delivered = true;
      asker.answers.push_back(hint);
    });
  }
  EXPECT_FALSE(*delivered);
}

}  // namespace
