#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/engine/Hook.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// Two class-wide hooks of one signature, as a component would declare them.
struct Table {
  static inline engine::Hook<int> onOpened;
  static inline engine::Hook<int> onClosed;
};

// Subscribes without binding itself as the owner, which only the engine's
// ownership of the list makes safe, and unsubscribes on its way out.
class Listener final : public engine::Component {
 public:
  explicit Listener(std::vector<int>& heard) : heard_(heard) {}
  void Awake() override {
    id_ = Table::onOpened.Add([this](int seat) { heard_.push_back(seat + offset); });
  }
  void OnDestroy() override { Table::onOpened.Remove(id_); }
  int offset = 0;

 private:
  std::vector<int>& heard_;
  engine::Hook<int>::Id id_ = 0;
};

class EngineRun {
 public:
  EngineRun() : engine_(backend_, std::make_unique<engine::MemoryStore>(), Options()) {}
  engine::Engine& engine() { return engine_; }

 private:
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.echo_log = false;
    return options;
  }
  engine::HeadlessBackend backend_;
  engine::Engine engine_;
};

TEST(HookTest, AHandlerAddedInOneEngineNeverRunsInTheNext) {
  std::vector<int> heard;
  {
    EngineRun first;
    first.engine().CreateObject("listener").AddComponent<Listener>(heard).offset = 10;
    // A handler on a heap object of this engine, with no owner to watch.
    auto counted = std::make_unique<int>(0);
    Table::onClosed.Add([seen = counted.get()](int) { ++*seen; });
    Table::onOpened.Invoke(1);
    Table::onClosed.Invoke(1);
    EXPECT_EQ(*counted, 1);
    EXPECT_EQ(heard, std::vector<int>{11});
    counted.reset();  // gone before the engine; the engine's end drops the handler
  }
  EngineRun second;
  EXPECT_TRUE(Table::onOpened.empty());
  EXPECT_TRUE(Table::onClosed.empty());
  Table::onOpened.Invoke(2);
  Table::onClosed.Invoke(2);  // would write to freed memory if it still ran
  EXPECT_EQ(heard, std::vector<int>{11});

  second.engine().CreateObject("listener").AddComponent<Listener>(heard).offset = 20;
  Table::onOpened.Invoke(3);
  EXPECT_EQ(heard, (std::vector<int>{11, 23}));
}

TEST(HookTest, EachHookHasAListOfItsOwn) {
  EngineRun run;
  std::vector<std::string> heard;
  Table::onOpened.Add([&](int seat) { heard.push_back("opened " + std::to_string(seat)); });
  Table::onClosed.Set([&](int seat) { heard.push_back("closed " + std::to_string(seat)); });
  Table::onClosed.Invoke(4);
  Table::onOpened.Invoke(5);
  EXPECT_EQ(heard, (std::vector<std::string>{"closed 4", "opened 5"}));
  EXPECT_EQ(Table::onOpened.size(), 1u);
  EXPECT_EQ(&Table::onOpened.list(), &Table::onOpened.list());
  EXPECT_NE(&Table::onOpened.list(), &Table::onClosed.list());
}

TEST(HookTest, AHookWithoutARunningEngineIsAClearError) {
  EXPECT_THROW(Table::onOpened.Invoke(1), std::logic_error);
  EXPECT_THROW(Table::onOpened.Add([](int) {}), std::logic_error);
}

}  // namespace
