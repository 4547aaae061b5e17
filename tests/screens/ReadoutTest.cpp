#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/TableFixture.h"

namespace {

// The readouts beside each group: what the table shows a player about the
// groups as the cards are moved and the opponents opened.
class ReadoutTest : public testing_support::TableTest {
 protected:
  // "" while hidden; the digit or the picture, and the waters once the group
  // is complete: "7 ×1", "kind_faces ×3", "3" for one card up of two.
  std::string Readout(const std::string& name) {
    if (!shown(name)) return "";
    std::string out = shown(name + "_points") ? text(name + "_points") : sprite(name + "_kind");
    if (shown(name + "_waters")) out += " " + text(name + "_waters");
    return out;
  }
  std::string Mark() { return shown("arrangement_mark") ? sprite("arrangement_mark") : ""; }
  // The player's seat after a tap: up readout | down readout | mark.
  std::string PlayerSeat() { return Readout("seat0_up_score") + " | " + Readout("seat0_down_score") + " | " + Mark(); }
};

TEST_F(ReadoutTest, ThePlayersReadoutsFollowEveryTap) {
  struct Case {
    const char* hand;
    std::vector<int> taps;  // hand positions moved up, in order
    std::vector<const char*> after;  // PlayerSeat() after each tap
  };
  const Case cases[] = {
      {"11P 12B 13T 3H 4P", {3, 4}, {"3 |  | ", "7 ×1 | kind_faces ×3 | mark_valid"}},
      {"7P 7B 7T 4H 4P", {4, 3}, {"4 |  | ", "8 ×1 | kind_three ×5 | mark_valid"}},
      {"1P 2B 3T 4H 5P", {3, 4}, {"4 |  | ", "9 ×1 | 6 ×1 | mark_invalid"}},
      {"2P 3P 9B 4P 5P", {0, 1}, {"2 |  | ", "5 ×3 | 8 ×1 | mark_valid"}},
      {"12P 1B 13P 3H 4P", {0, 2}, {"kind_faces |  | ", "kind_faces ×3 | 8 ×1 | mark_invalid"}},
      {"10P 10B 3T 10H 13P", {2, 4}, {"3 |  | ", "3 ×1 | kind_three ×5 | mark_valid"}},
  };
  for (const Case& c : cases) {
    OpenTable();
    Deal({c.hand, "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
    EXPECT_EQ(PlayerSeat(), " |  | ") << c.hand << ": nothing to read before a card is up";
    for (std::size_t i = 0; i < c.taps.size(); ++i) {
      Tap("seat0_down" + std::to_string(c.taps[i]));
      EXPECT_EQ(PlayerSeat(), c.after[i]) << c.hand << " after tap " << i;
    }
    Tap("seat0_up0");
    EXPECT_EQ(PlayerSeat(), " |  | ") << c.hand << ": taken back";
  }
}

TEST_F(ReadoutTest, AnInvalidSplitShowsWhyUntilItIsUndone) {
  OpenTable();
  Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
  MoveUp(3, 4);
  ASSERT_TRUE(shown("alert_panel"));
  EXPECT_EQ(Readout("alert_down_score"), "6 ×1");
  EXPECT_EQ(text("alert_reason_sign"), "<");
  EXPECT_EQ(Readout("alert_up_score"), "9 ×1");
  EXPECT_EQ(Mark(), "mark_invalid");
  Advance(1.25);
  EXPECT_FALSE(shown("alert_panel"));
  EXPECT_EQ(PlayerSeat(), " |  | ") << "undone";
}

TEST_F(ReadoutTest, AnOpponentsGroupsAreReadOnceOpened) {
  struct Case {
    const char* hand;
    const char* down;
    const char* up;
  };
  const Case cases[] = {
      {"7P 7B 7T 7H 2B", "kind_four ×10", "2 ×3"},
      {"9P 9B 9T 4H 5B", "kind_three ×5", "9 ×1"},
      {"11P 12B 13T 3H 4H", "kind_faces ×3", "7 ×3"},
      {"3P 9B 13T 6H 2P", "9 ×1", "1 ×1"},
  };
  for (const Case& c : cases) {
    OpenTable(40000, 2);
    Deal({"1P 2B 3T 4H 5P", c.hand, "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
    MoveUp(0, 1);
    EXPECT_EQ(Readout("seat1_down_score"), "") << c.hand << ": closed";
    EXPECT_EQ(Readout("seat1_up_score"), "") << c.hand << ": closed";
    Tap("seat1");
    EXPECT_EQ(Readout("seat1_down_score"), c.down) << c.hand;
    EXPECT_EQ(Readout("seat1_up_score"), c.up) << c.hand;
    EXPECT_EQ(Readout("seat2_down_score"), "") << c.hand << ": another seat stays closed";
  }
  table().InitailizedGame();
  EXPECT_EQ(Readout("seat1_down_score"), "") << "the next deal";
}

}  // namespace
