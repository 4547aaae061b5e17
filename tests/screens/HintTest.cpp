/*
 * Plays the table's hint button on fixed deals and checks the cards, sounds, marks and expected
 * value it leaves behind. Each test opens a table, usually deals known hands, then taps the hint;
 * the answer arrives one frame later, and several tests use that gap to change the table first.
 * Played hands over the sounds since its last call, so it is called before the hint to drop those
 * of the setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/TableHint.h"
#include "screens/TableFixture.h"

namespace {

using testing_support::Values;

// The hint button: it asks for the exact best split, plays it as the
// player's taps would, and shows what it is expected to win.
class HintTest : public testing_support::TableTest {
 protected:
  void AskForTheHint() {
    Tap("button_hint");
    Frame();  // the answer comes in the frame after the request
  }
  std::string Up() { return Values(seat(0).PlayerUpData.cardList); }
};

TEST_F(HintTest, TheHintPlaysTheBestSplitFromWhereverTheCardsAre) {
  struct Case {
    const char* what;
    std::vector<int> before;  // cards moved up before the hint
    std::vector<std::string> sounds;
  };
  // The hand is 6 7 5 4 1 and the best split puts 5 and 1 up, positions 2 and 4. From the deal
  // that takes two moves; with the 7 already up it must first come back, which makes three; with 5
  // and 1 already up nothing moves.
  const Case cases[] = {
      {"dealt", {}, {"jek", "jek"}},
      {"one card up", {1}, {"jek", "jek", "jek"}},
      {"another split", {0, 2}, {"jek", "jek", "jek"}},
      {"the best split already", {2, 4}, {}},
  };
  for (const Case& c : cases) {
    OpenTable();
    Deal({"6P 7T 5P 4P 1P", "3P 9B 13T 6H 2P", "1B 2T 3H 8P 5B", "10B 2T 3H 4H 12B"});
    for (int i : c.before) Tap("seat0_down" + std::to_string(i));
    Advance(1.3);  // any undo is over
    EXPECT_FALSE(shown("hint_value")) << c.what;
    Played();
    AskForTheHint();
    EXPECT_EQ(Up(), "5 1") << c.what;
    // Points are the sum's last digit: 6 + 7 + 4 = 17 gives 7 down, above the 6 of 5 + 1 up, so
    // the split is valid.
    EXPECT_EQ(Values(seat(0).PlayerDownData.cardList), "6 7 4") << c.what;
    EXPECT_EQ(sprite("arrangement_mark"), "mark_valid") << c.what;
    EXPECT_TRUE(table().IsCanOpenAICards) << c.what;
    EXPECT_EQ(Played(), c.sounds) << c.what << ": the taps' own sounds";
    ASSERT_TRUE(shown("hint_value")) << c.what;
    EXPECT_EQ(text("hint_value_text"), "+1.15 ទឹក") << c.what;
    EXPECT_FALSE(shown("hint_value_mark")) << c.what;
    const rules::SplitHint* hint = table().tableHint->hint();
    ASSERT_NE(hint, nullptr);
    // The label rounds to two decimals, so the value itself is checked here to four.
    EXPECT_NEAR(hint->splits[static_cast<std::size_t>(hint->best)].expectedWaters, 1.1479, 0.00005);
  }
}

TEST_F(HintTest, AHandWithoutAValidSplitSaysSoAndMovesNothing) {
  OpenTable();
  // No pair can go up without beating the three cards left: 2 and 6 give 8 over 6, 2 and 7 give 9
  // over 5, 6 and 7 give 3 over 1, and two 2s or two 7s give 4 over 0.
  Deal({"2P 6P 7P 2B 7B", "3P 9B 13T 6H 2P", "1B 2T 3H 8P 5B", "10B 2T 3H 4H 12B"});
  Played();
  AskForTheHint();
  ASSERT_TRUE(shown("hint_value"));
  EXPECT_TRUE(shown("hint_value_mark"));
  EXPECT_EQ(sprite("hint_value_mark"), "mark_invalid");
  EXPECT_FALSE(shown("hint_value_text"));
  EXPECT_EQ(Up(), "");
  EXPECT_TRUE(Played().empty());
  ASSERT_NE(table().tableHint->hint(), nullptr);
  // The hint still exists for such a hand; a best of -1 says that no split can be played, so it
  // must not be used as an index.
  EXPECT_EQ(table().tableHint->hint()->best, -1);
}

TEST_F(HintTest, TheHintDuringAnUndoReplacesIt) {
  OpenTable();
  Deal({"6P 7T 5P 4P 1P", "3P 9B 13T 6H 2P", "1B 2T 3H 8P 5B", "10B 2T 3H 4H 12B"});
  MoveUp(0, 1);  // up 6 7 (NUM_3) over 5 4 1 (NUM_0): refused
  ASSERT_TRUE(shown("alert_panel"));
  AskForTheHint();
  EXPECT_FALSE(shown("alert_panel"));
  // Long enough for the refused split's undo to have run, had the hint not replaced it.
  Advance(1.5);
  EXPECT_EQ(Up(), "5 1") << "the refused split's undo does not take the hint's back";
  EXPECT_FALSE(shown("alert_panel"));
}

TEST_F(HintTest, AnAnswerForADealThatIsOverIsDropped) {
  OpenTable(100000, 0);
  Deal({"6P 7T 5P 4P 1P", "3P 9B 13T 6H 2P", "1B 2T 3H 8P 5B", "10B 2T 3H 4H 12B"});
  Tap("button_hint");
  table().InitailizedGame();  // the next game, before the answer
  Frame();
  EXPECT_EQ(Up(), "") << "the new hand is left as dealt";
  EXPECT_FALSE(shown("hint_value"));
  // Having no hint at all is fine here; one that still belongs to the old hand is not.
  if (const rules::SplitHint* hint = table().tableHint->hint()) {
    EXPECT_EQ(hint->hand, game::HandOf(seat(0).playerCardList)) << "the answer, if any, is the new hand's";
  }

  AskForTheHint();  // the new hand's own answer
  ASSERT_NE(table().tableHint->hint(), nullptr);
  EXPECT_EQ(table().tableHint->hint()->hand, game::HandOf(seat(0).playerCardList));
}

TEST_F(HintTest, AnAnswerForATableThatIsGoneTouchesNothing) {
  OpenTable();
  Tap("button_hint");
  engine().LoadScreen("Menu");
  // The second frame goes past the one in which the answer would have come, with the table already
  // replaced by the menu.
  Frame();
  Frame();
  EXPECT_EQ(engine().FindObject("button_hint"), nullptr);
}

}  // namespace
