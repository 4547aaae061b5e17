/*
 * Checks that a log keeps a bounded tail of lines while counting every write, joins an entry's
 * lines into one, and echoes to standard error unless told not to. The capture class swaps the
 * buffer of std::cerr, so text sent there while it lives can be compared. The last test calls
 * LogLine first with no engine and then with one running, because that decides where the line
 * goes.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using engine::Log;

// Standard error, captured for the life of the object.
class CapturedStandardError {
 public:
  // text_ is declared before previous_, so its buffer exists by the time this initializer installs
  // it; rdbuf hands back the old buffer for the destructor to restore.
  CapturedStandardError() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedStandardError() { std::cerr.rdbuf(previous_); }
  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* previous_;
};

TEST(LogTest, KeepsTheRecentLinesAndCountsTheRest) {
  Log log;
  log.set_echo(false);
  const std::size_t total = Log::kKeptLines + 3;
  for (std::size_t i = 0; i < total; ++i) log.Write("line " + std::to_string(i));

  EXPECT_EQ(log.written(), total);
  const std::vector<std::string> kept = log.lines();
  ASSERT_EQ(kept.size(), Log::kKeptLines);
  EXPECT_EQ(kept.front(), "line 3");
  EXPECT_EQ(kept.back(), "line " + std::to_string(total - 1));
  EXPECT_FALSE(log.Contains("line 2")) << "dropped";
  EXPECT_TRUE(log.Contains("line 3"));

  // Marks before the oldest kept line give every kept line.
  struct Case {
    std::uint64_t mark;
    std::vector<std::string> since;
  };
  const std::string last = "line " + std::to_string(total - 1);
  // A mark is a count of lines written, so total - 2 yields the last two lines, and a mark equal
  // to the total or beyond it yields none.
  for (const Case& c : {Case{total - 2, {"line " + std::to_string(total - 2), last}}, Case{total - 1, {last}},
                        Case{total, {}}, Case{total + 5, {}}}) {
    SCOPED_TRACE(c.mark);
    EXPECT_EQ(log.Since(c.mark), c.since);
  }
  EXPECT_EQ(log.Since(0), kept);
  EXPECT_EQ(log.Since(2), kept);
}

TEST(LogTest, AnEntryIsOneLineAndIsEchoedUnlessTurnedOff) {
  for (bool echo : {true, false}) {
    SCOPED_TRACE(echo);
    CapturedStandardError err;
    Log log;
    log.set_echo(echo);
    log.Write("first\nsecond");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"first second"});
    EXPECT_EQ(err.text(), echo ? "first second\n" : "");
  }
}

TEST(LogTest, LogLineWritesToTheRunningEngineOrElseToStandardError) {
  {
    CapturedStandardError err;
    engine::LogLine("no engine\nyet");
    EXPECT_EQ(err.text(), "no engine yet\n");
  }
  engine::HeadlessBackend backend;
  engine::EngineOptions options;
  options.echo_log = false;
  engine::Engine running(backend, std::make_unique<engine::MemoryStore>(), options);
  CapturedStandardError err;
  engine::LogLine("to the engine");
  EXPECT_EQ(running.log().lines(), std::vector<std::string>{"to the engine"});
  EXPECT_EQ(err.text(), "") << "this engine does not echo";
}

}  // namespace
