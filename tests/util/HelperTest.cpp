/*
 * Checks level text padding, colour lookup by index, by text and at random, and a rotation shake.
 * Bad colour input does not throw: it yields grey and one error line, so the colour tests compare
 * both the result and the log. The shake tests step frames and read the z angle, since the shake
 * is driven by the shared ShakeSystem and goes on until it is paused or its object is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/shake/ShakeSystem.h"
#include "support/HeadlessTest.h"
#include "util/Helper.h"

namespace {

class HelperTest : public testing_support::HeadlessTest {};

// Scales byte channels to the 0 to 1 range, with full opacity.
engine::Color Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
// The result of a failed lookup. Half of 255 is 127.5, so no colour made of whole bytes can equal
// it, and grey reliably means failure.
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

TEST(HelperLevelString, PadsTheGeneralDecimalTextWithZeros) {
  // The length counts the whole text, decimal point included, so 2.5 at length 5 gets two zeros.
  // Text already long enough is left uncut, and a zero or negative length adds nothing.
  const std::vector<std::tuple<double, int, std::string>> cases = {
      {7, 3, "007"},     {1234, 3, "1234"}, {5, 1, "5"},    {5, 0, "5"},
      {5, -2, "5"},      {2.5, 5, "002.5"}, {0, 2, "00"},   {12, 2, "12"},
      {1e15, 0, "1E+15"}, {0.1, 0, "0.1"},
  };
  for (const auto& [level, length, expected] : cases) {
    EXPECT_EQ(Helper::GetLevelString(level, length), expected) << level << ", " << length;
  }
}

TEST(HelperColorTable, HoldsTheEntriesAsWritten) {
  ASSERT_EQ(Helper::COLOR_HEX.size(), 118u);
  EXPECT_EQ(Helper::COLOR_HEX[0], "00AC92");
  EXPECT_EQ(Helper::COLOR_HEX[50], "c75019");
  EXPECT_EQ(Helper::COLOR_HEX[116], "5A7816");
  // Five digits where a colour needs six; looking up this entry takes the error path.
  EXPECT_EQ(Helper::COLOR_HEX[117], "405D0");
}

TEST_F(HelperTest, ColoursFromTheTableAndFromText) {
  struct Case {
    std::string input;  // a table index, or the text itself after "#"
    engine::Color expected;
    std::string log;  // the error line, or empty when nothing is logged
  };
  // Text is read as three pairs, and what follows the sixth character is ignored. A leading space
  // in a pair is accepted, so " F" is 0x0F, but a blank pair or one with a sign is an error.
  const std::vector<Case> cases = {
      {"0", Bytes(0, 172, 146), ""},
      {"50", Bytes(0xC7, 0x50, 0x19), ""},
      {"116", Bytes(0x5A, 0x78, 0x16), ""},
      {"117", kGrey, "error : colour text \"405D0\" has fewer than six characters"},
      {"118", kGrey, "error : colour index 118 is outside the table (0 to 117)"},
      {"-1", kGrey, "error : colour index -1 is outside the table (0 to 117)"},
      {"#FFFFFF", Bytes(255, 255, 255), ""},
      {"#ff8000", Bytes(255, 128, 0), ""},
      {"#00AC92 and more", Bytes(0, 172, 146), ""},
      {"# F 0 1", Bytes(0x0F, 0x00, 0x01), ""},
      {"#12345", kGrey, "error : colour text \"12345\" has fewer than six characters"},
      {"#", kGrey, "error : colour text \"\" has fewer than six characters"},
      {"#00GG00", kGrey, "error : \"GG\" in colour text \"00GG00\" is no hex byte"},
      {"#00  00", kGrey, "error : \"  \" in colour text \"00  00\" is no hex byte"},
      {"#+F0000", kGrey, "error : \"+F\" in colour text \"+F0000\" is no hex byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const std::uint64_t lines_before = log().written();
    // A leading "#" selects the text overload and is cut off first; other inputs are parsed as an
    // index.
    const engine::Color colour =
        c.input[0] == '#' ? Helper::GetColor(c.input.substr(1)) : Helper::GetColor(std::stoi(c.input));
    EXPECT_EQ(colour, c.expected);
    if (c.log.empty()) {
      EXPECT_EQ(log().written(), lines_before);
    } else {
      EXPECT_EQ(log().Since(lines_before), std::vector<std::string>{c.log});
    }
  }
}

TEST_F(HelperTest, EveryTableEntryButTheLastReadsWithoutError) {
  for (int i = 0; i < 117; ++i) EXPECT_NE(Helper::GetColor(i), kGrey) << i;
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(HelperTest, ARandomColourIsATableEntry) {
  std::vector<engine::Color> table;
  // Index 117 is included although it reads as grey, because a random draw may pick it as well.
  for (int i = 0; i < 118; ++i) table.push_back(Helper::GetColor(i));
  std::set<int> hits;
  for (int i = 0; i < 600; ++i) {
    const engine::Color colour = Helper::GetColor();
    // The search stops at the first equal colour, so entries with the same colour count as one
    // hit. That, along with chance, is why the threshold below stays well under 118.
    const auto it = std::find(table.begin(), table.end(), colour);
    ASSERT_NE(it, table.end());
    hits.insert(static_cast<int>(it - table.begin()));
  }
  EXPECT_GT(hits.size(), 90u) << "600 uniform draws from 118 entries reach most of them";
}

}  // namespace

namespace {

class HelperShakeTest : public testing_support::HeadlessTest {
 protected:
  engine::HostObject& gift_ = engine::CreateObject("Gift");
  float Z() const { return gift_.localEulerAngles().z; }
};

TEST_F(HelperShakeTest, ShakesFromUprightWithoutEnd) {
  // Starts from a tilt, so the reset to upright is visible.
  gift_.SetLocalEulerAngles({0, 0, 30});
  Helper::Shake(gift_);
  EXPECT_EQ(gift_.localEulerAngles(), engine::Vec3{}) << "the shake starts upright";

  float highest = 0;
  // 120 frames are two seconds. The bound of 5 degrees holds only if angles on the negative side
  // read as small negative numbers and not as values near 360.
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    EXPECT_EQ(gift_.localEulerAngles().x, 0);
    EXPECT_LE(std::fabs(Z()), 5.0f);
    highest = std::max(highest, Z());
  }
  EXPECT_GT(highest, 3.0f) << "it swings";
  EXPECT_TRUE(shake::ShakeSystem::Get().IsShaking(gift_)) << "still going after six cycles";

  // A second shake starts again from upright rather than from the swing.
  Advance(0.05);
  // Must be away from zero first, or the reset checked next would prove nothing.
  ASSERT_NE(Z(), 0);
  Helper::Shake(gift_);
  EXPECT_EQ(Z(), 0);
  Frame();
  EXPECT_TRUE(shake::ShakeSystem::Get().IsShaking(gift_));
}

TEST_F(HelperShakeTest, PauseLeavesTheRotationWhereTheShakeLeftIt) {
  // Pausing an object that was never shaken must be harmless.
  Helper::ShakePause(gift_);
  Frame();
  EXPECT_EQ(gift_.localEulerAngles(), engine::Vec3{}) << "nothing to stop";

  Helper::Shake(gift_);
  Advance(0.05);
  const float held = Z();
  ASSERT_NE(held, 0);
  Helper::ShakePause(gift_);
  Advance(1);
  // Exact equality: the pause neither returns the object to upright nor lets the angle drift
  // during the second that passes.
  EXPECT_EQ(Z(), held);
  EXPECT_FALSE(shake::ShakeSystem::Get().IsShaking(gift_));
}

TEST_F(HelperShakeTest, AShakeEndsWithItsObject) {
  engine::HostObject& doomed = engine::CreateObject("Doomed");
  Helper::Shake(doomed);
  Frame();
  engine::HostObject::Destroy(&doomed);
  Advance(0.5);
  // A working shake on another object shows that the system survived losing one in mid-swing.
  Helper::Shake(gift_);
  Frame();
  EXPECT_TRUE(shake::ShakeSystem::Get().IsShaking(gift_));
}

}  // namespace
