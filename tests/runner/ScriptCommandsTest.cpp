/*
 * Checks the script commands at two levels. The RunnerBinaryTest cases start the whole program in
 * a fresh temporary folder, give it options and a script, and judge the exit status, the JSON
 * lines on standard output and the lines on standard error. The ScriptCommandsTest cases stay in
 * this process: the fixture registers the core commands, Run executes one line against the
 * headless engine and returns the error text, and the printed output and the go-on flag stay
 * behind in members. Those members describe the latest line alone, so a test reads them before it
 * runs another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "runner/ScriptCommands.h"
#include "support/BinaryRun.h"
#include "support/HeadlessTest.h"

namespace {

TEST(RunnerBinaryTest, AScriptThatWaitsDumpsAndQuitsPrintsOneJsonObjectPerDump) {
  testing_support::TempFolder folder;
  // Time adds up over the waits: 0.5 at the first dump, 0.5 + 1 = 1.5 at the second. The wait and
  // dump behind quit show that quit ends the script there, as a third line of output would fail
  // the size check.
  const testing_support::BinaryRun run =
      testing_support::RunFivecard(folder, "--seed 3", "wait 0.5\ndump\nwait 1\ndump\nquit\nwait 100\ndump\n");
  EXPECT_EQ(run.status, 0);
  // Fatal on a mismatch, because dumps[0] and dumps[1] are read below without another check.
  ASSERT_EQ(run.out.size(), 2u) << "one line per dump, and nothing after quit";
  std::vector<nlohmann::json> dumps;
  for (const std::string& line : run.out) dumps.push_back(nlohmann::json::parse(line));
  EXPECT_NEAR(dumps[0]["time"].get<double>(), 0.5, 1e-3);
  EXPECT_NEAR(dumps[1]["time"].get<double>(), 1.5, 1e-3);
  for (const auto& d : dumps) {
    EXPECT_EQ(d["screen"], "Menu");
    EXPECT_TRUE(d["elements"].is_array());
    EXPECT_TRUE(d["store"].is_object());
  }
}

TEST(ScriptLineTest, SplitsIntoTheWordsBetweenBlanks) {
  struct Case {
    std::string line;
    runner::ScriptCommands::Args words;
  };
  // A run of spaces and tabs separates words like a single blank, and a trailing \r is dropped
  // with them, so a line with a CRLF ending gives the same words. Split gives # no meaning of its
  // own: skipping a comment is left to Execute.
  const std::vector<Case> cases = {
      {"", {}},
      {"   \t ", {}},
      {"dump", {"dump"}},
      {"tap seat0_down0", {"tap", "seat0_down0"}},
      {"  drag\tstake_viewport  -300   0 \r", {"drag", "stake_viewport", "-300", "0"}},
      {"# a note", {"#", "a", "note"}},
  };
  for (const Case& c : cases) EXPECT_EQ(runner::ScriptCommands::Split(c.line), c.words) << "'" << c.line << "'";
}

TEST(RunnerBinaryTest, BadOptionsEndTheRunWithAUsageErrorBeforeAnythingRuns) {
  struct Case {
    const char* options;
    const char* said;  // what the first line on standard error names
    bool error_line;   // the line is the program's "error:" line, not the command line's usage
  };
  // The refused seed is 2^64 and the refused replay number 2^63, each one above the largest value
  // of its 64-bit type; a parser that wrapped around would take them as 0 and as a negative
  // number. Quotes keep an empty or blank-led value together as one argument. The last two sizes
  // have the right form and are refused for their numbers.
  const Case cases[] = {
      {"--seed notanumber", "'notanumber' is not a number", false},
      {"--seed -1", "'-1' is not a number", false},
      {"--seed 18446744073709551616", "is past 18446744073709551615", false},
      {"--seed ''", "an empty value", false},
      {"--stake 0x3", "'0x3' is not a number from 0 to 8", false},
      {"--stake 9", "'9' is past 8", false},
      {"--stake ' 3'", "' 3' is not a number", false},
      {"--data-dir ''", "an empty value; give a folder", false},
      {"--screen NoSuchScreen", "no screen named 'NoSuchScreen'", true},
      {"--no-such-flag", "--no-such-flag", false},
      {"--speed slow", "slow", false},
      {"--replay -1", "'-1' is not a number", false},
      {"--replay 9223372036854775808", "is past 9223372036854775807", false},
      {"--replay 1", "--replay: no game 1 is kept", true},
      {"--export-history ''", "an empty value; give a file", false},
      {"--size 1920", "'1920' is not a size WxH", false},
      {"--size 1920x", "'1920x' is not a size WxH", false},
      {"--size 1920x-1080", "'1920x-1080' is not a size WxH", false},
      {"--size 32x32", "'32x32' is not a size WxH", false},
      {"--size 9000x1080", "'9000x1080' is not a size WxH", false},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder folder;
    // The two rows with error_line set hold values that are well formed but name nothing that
    // exists: a screen and a kept game. The other rows fail while the options are being read.
    const testing_support::ExpectedErrors expected =
        c.error_line ? testing_support::ExpectedErrors{c.said} : testing_support::ExpectedErrors{};
    // The script's first command is a dump, so empty output shows that the run ended before the
    // script began.
    const testing_support::BinaryRun run = testing_support::RunFivecard(folder, c.options, "dump\nquit\n", expected);
    EXPECT_EQ(run.status, 2) << c.options;
    EXPECT_TRUE(run.out.empty()) << c.options << ": nothing ran";
    // The complaint has to be on the first line, ahead of anything else printed there, and err[0]
    // needs at least one line to exist.
    ASSERT_FALSE(run.err.empty()) << c.options;
    EXPECT_NE(run.err[0].find(c.said), std::string::npos) << c.options << ": " << run.err[0];
  }
}

// A headless run draws as a window of --size device pixels would: its
// screenshots are that size, whatever the screen.
TEST(RunnerBinaryTest, ScreenshotsAreDrawnAtTheSizeAskedFor) {
  for (const char* size : {"800x360", "2400x1080"}) {
    testing_support::TempFolder folder;
    const std::string shot = folder / "shot.png";
    const testing_support::BinaryRun run = testing_support::RunFivecard(
        folder, std::string("--size ") + size + " --screen GamePlay", "wait 2\nscreenshot " + shot + "\nquit\n");
    ASSERT_EQ(run.status, 0) << size;
    std::ifstream png(shot, std::ios::binary);
    // A PNG opens with an 8-byte signature, then the IHDR chunk's length and name at 4 bytes each,
    // so the width starts at byte 16 and the height at byte 20. These 24 bytes are all that is
    // needed, and a missing or shorter file fails the read.
    unsigned char header[24] = {};
    ASSERT_TRUE(png.read(reinterpret_cast<char*>(header), sizeof header)) << size;
    // PNG numbers are big-endian: a width of 800 is stored as 0, 0, 3, 32, and 3 * 256 + 32 = 800.
    auto word = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(std::to_string(word(16)) + "x" + std::to_string(word(20)), size);
  }
}

TEST(RunnerBinaryTest, TheLargestSeedAndEveryStakeLevelAreTaken) {
  // The ends of both ranges: the seed just below the refused 2^64, seed 0, and the stakes 0 and 8,
  // the latter next to the refused 9.
  for (const char* options : {"--seed 18446744073709551615", "--seed 0 --stake 0", "--stake 8"}) {
    testing_support::TempFolder folder;
    const testing_support::BinaryRun run = testing_support::RunFivecard(folder, options, "dump\nquit\n");
    EXPECT_EQ(run.status, 0) << options;
    EXPECT_EQ(run.dumps().size(), 1u) << options;
  }
}

class ScriptCommandsTest : public testing_support::HeadlessTest {
 protected:
  // Returns what the line wrote to the error stream, which is empty when it had no complaint. Both
  // streams are new on each call, so nothing from an earlier line leaks into the text compared.
  std::string Run(const std::string& line) {
    std::ostringstream out;
    std::ostringstream errors;
    runner::CommandContext context{engine(), backend(), out};
    last_result = commands.Execute(line, context, errors);
    output = out.str();
    return errors.str();
  }
  void SetUp() override { runner::RegisterCoreCommands(commands); }

  runner::ScriptCommands commands;
  std::string output;
  // Whether the script should go on after the latest line: a bad command leaves it true, quit
  // makes it false.
  bool last_result = true;
};

TEST_F(ScriptCommandsTest, BadCommandsAreReportedAndTheRunGoesOn) {
  // Exists but is inactive, which tells the "is hidden" answer apart from "no element named".
  engine::HostObject& hidden = engine().CreateObject("hidden");
  hidden.SetActive(false);
  struct Case {
    const char* line;
    const char* error;
  };
  // The last row pins the order of the checks: 'hidden' would be refused anyway, but with one
  // number missing the usage is reported first.
  for (Case c : {Case{"fly away", "error: unknown command 'fly'"},
                 Case{"tap nobody", "error: tap: no element named 'nobody'"},
                 Case{"tap hidden", "error: tap: element 'hidden' is hidden"},
                 Case{"wait soon", "error: wait: 'soon' is not a number of seconds from 0 to 86400"},
                 Case{"wait -1", "error: wait: '-1' is not a number of seconds from 0 to 86400"},
                 Case{"key front down", "error: key: unknown key 'front'; the only key is 'back'"},
                 Case{"key back sideways", "error: key: say 'down' or 'up', not 'sideways'"},
                 Case{"drag nobody 1 0", "error: drag: no element named 'nobody'"},
                 Case{"drag hidden 1 0", "error: drag: element 'hidden' is hidden"},
                 Case{"drag hidden 1", "error: drag: usage: drag NAME DX DY"}}) {
    EXPECT_EQ(Run(c.line), std::string(c.error) + "\n") << c.line;
    EXPECT_TRUE(last_result) << c.line;
  }
  EXPECT_EQ(Run("# a comment"), "");
  EXPECT_EQ(Run("quit"), "");
  EXPECT_FALSE(last_result);
}

TEST_F(ScriptCommandsTest, TapPressesTheNamedButtonAndReportsACoveringElement) {
  int taps = 0;
  engine::HostObject& button = engine().CreateObject("ok");
  button.AddComponent<engine::Image>();
  button.AddComponent<engine::Button>().onClick.Add([&] { ++taps; });
  EXPECT_EQ(Run("tap ok"), "");
  EXPECT_EQ(taps, 1);

  // Made after the button and as large as the screen, so it lies over the button and would take
  // the touch in its place.
  engine::HostObject& cover = engine().CreateObject("curtain");
  cover.SetSize({1280, 720});
  cover.AddComponent<engine::Image>();
  EXPECT_EQ(Run("tap ok"), "error: tap: 'ok' is covered by 'curtain'\n");
  EXPECT_EQ(taps, 1);

  // Beyond the screen's edge no curtain covers it, and no finger reaches it.
  button.SetAnchoredPosition({-700, 0});
  // The curtain reaches 640 to each side of the middle and the button now sits 700 to the left, so
  // the answer changes from covered to off the screen.
  EXPECT_EQ(Run("tap ok"), "error: tap: 'ok' is off the screen\n");
  EXPECT_EQ(Run("drag ok 10 0"), "error: drag: 'ok' is off the screen\n");
  EXPECT_EQ(taps, 1);

  EXPECT_EQ(Run("key back down"), "");
  Frame();
  EXPECT_TRUE(engine().backHeld());
  Run("dump");
  // Both objects are listed, although the button lies off the screen.
  EXPECT_EQ(nlohmann::json::parse(output)["elements"].size(), 2u);
}

TEST_F(ScriptCommandsTest, DragMovesFromTheElementsCentre) {
  // Adds up the deltas, so the test checks the whole distance and does not depend on how many
  // steps the drag is split into.
  struct Dragged final : engine::Component, engine::PointerHandler {
    engine::Vec2 moved;
    bool HandlesDrag() const override { return true; }
    void OnDrag(engine::Vec2 delta) override { moved = moved + delta; }
  };
  engine::HostObject& area = engine().CreateObject("area");
  area.AddComponent<engine::Image>();
  auto& dragged = area.AddComponent<Dragged>();
  EXPECT_EQ(Run("drag area -300 20"), "");
  EXPECT_EQ(dragged.moved, (engine::Vec2{-300, 20}));
  EXPECT_EQ(Run("drag area left 0"), "error: drag: 'left' is not a number of pixels from -10000 to 10000\n");
}

}  // namespace
