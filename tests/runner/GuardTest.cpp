#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/engine/Api.h"
#include "runner/Guard.h"
#include "runner/ScriptCommands.h"
#include "support/HeadlessTest.h"

namespace {

TEST(GuardTest, WhateverEscapesTheRunIsOneErrorLineAndStatusOne) {
  struct Case {
    std::function<int()> body;
    int status;
    std::string errors;
  };
  const Case cases[] = {
      {[] { return 0; }, 0, ""},
      {[] { return 2; }, 2, ""},
      {[]() -> int { throw std::runtime_error("the store is gone"); }, 1, "error: the store is gone\n"},
      {[]() -> int { throw std::logic_error("no engine is running"); }, 1, "error: no engine is running\n"},
      {[]() -> int { throw std::runtime_error("two\nlines"); }, 1, "error: two lines\n"},
      {[]() -> int { throw 42; }, 1, "error: an exception that is not a std::exception\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errors);
    std::ostringstream errors;
    EXPECT_EQ(runner::RunGuarded(c.body, errors), c.status);
    EXPECT_EQ(errors.str(), c.errors);
  }
}

// Throws from its Update once armed, as a fault in the game would.
class Faulty final : public engine::Component {
 public:
  void Update() override {
    if (armed) throw std::out_of_range("seat 7 does not exist");
  }
  bool armed = false;
};

class FrameFailureTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    runner::RegisterCoreCommands(commands);
    engine().CreateObject("button").AddComponent<Faulty>();
  }
  // Runs one script line; the error text it reported.
  std::string Run(const std::string& line) {
    std::ostringstream out;
    std::ostringstream errors;
    runner::CommandContext context{engine(), backend(), out};
    commands.Execute(line, context, errors);
    return errors.str();
  }
  runner::ScriptCommands commands;
};

// A bad command is reported and the script goes on; a failure inside the
// frames a command runs is not taken for one: it ends the run.
TEST_F(FrameFailureTest, AFailureInsideAFrameIsNotABadCommand) {
  EXPECT_EQ(Run("wait"), "error: wait: usage: wait SECONDS\n");
  EXPECT_EQ(Run("wait 0.1"), "");
  Find("button").GetComponent<Faulty>()->armed = true;
  for (const char* line : {"wait 0.1", "tap button", "drag button 5 0"}) {
    SCOPED_TRACE(line);
    try {
      Run(line);
      ADD_FAILURE() << "the failure was swallowed";
    } catch (const runner::FrameFailure& e) {
      EXPECT_STREQ(e.what(), "seat 7 does not exist");
    }
  }
}

}  // namespace
