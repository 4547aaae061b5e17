#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "game/AlertInfo.h"
#include "game/Settlement.h"
#include "game/TableHint.h"
#include "game/StandardDeck.h"
#include "game/TableConfig.h"
#include "screens/TableFixture.h"
#include "util/Motion.h"
#include "util/MoneyFormat.h"

namespace {

using rules::CardScoreType;
using game::GameManager;
using testing_support::Values;
using T = CardScoreType;

class TableTest : public testing_support::TableTest {};

TEST_F(TableTest, TheDealServesTheSeatsInTurnFromTheWholeDeck) {
  OpenTable();
  // The second pass looks at a new deal on the same table, which has to start from a full deck
  // again and not from the 32 cards left over.
  for (int game = 0; game < 2; ++game) {
    const GameManager& gm = table();
    ASSERT_EQ(gm.CardList.size(), 52u);
    for (int s = 0; s < 4; ++s) {
      game::Cards expected;
      // One card goes to each seat per round, so seat 1 holds deck cards 1, 5, 9, 13 and 17.
      for (int k = 0; k < 5; ++k) expected.push_back(gm.CardList[static_cast<std::size_t>(s + 4 * k)]);
      EXPECT_EQ(seat(s).playerCardList, expected) << "seat " << s;
    }
    EXPECT_EQ(gm.queueCards.size(), 32u) << "the rest of the deck stays in the queue";
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(sprite("seat0_down" + std::to_string(i)),
                testing_support::Picture(seat(0).playerCardList[static_cast<std::size_t>(i)]));
    EXPECT_EQ(sprite("seat1_down0"), "card_back");
    EXPECT_EQ(gm.index, 3);
    table().InitailizedGame();
  }
}

TEST_F(TableTest, TheCardsShowTheDeckSavedInTheSettings) {
  // The setting is stored before the table opens, and each pass loads the screen anew, so both
  // picture sets are seen.
  for (const auto& [stored, suffix] : {std::pair{0, ""}, std::pair{1, "_4c"}}) {
    store().SetInt("FourColourDeck", stored);
    OpenTable();
    Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
    EXPECT_EQ(sprite("seat0_down1"), std::string("card_2_BELL") + suffix);
    MoveUp(3, 4);
    EXPECT_EQ(sprite("seat0_up0"), std::string("card_4_HEART") + suffix);
    // The first arrangement is refused (4 and 5 make 9 over a 6), and this waits until it has been
    // undone. The next one, 1 and 5 over 2, 3 and 4, gives 6 against 9 and stands.
    Advance(1.3);
    MoveUp(0, 4);
    Tap("seat1");
    EXPECT_EQ(sprite("seat1_up0"), std::string("card_9_BELL") + suffix);
    EXPECT_EQ(sprite("seat2_down0"), "card_back");
  }
}

TEST_F(TableTest, ADeckOrTableTooSmallForADealIsRefusedClearly) {
  OpenTable();
  GameManager& gm = table();
  // One card short of the 4 * 5 = 20 that a deal takes.
  gm.SetDeck(std::vector<rules::Card>(19, rules::Card{rules::CARDTYPE::PEN, 5}));
  gm.InitailizedGame();
  EXPECT_TRUE(log().Contains("error: cannot deal: the deck holds 19 cards, a deal takes 20"));
  // Starting a game reports the shortage in the log and returns, whereas dealing directly throws.
  EXPECT_THROW(gm.ShareCard(), std::logic_error);

  // The full deck is put back first, so that the missing seat is the one reason left for a
  // refusal.
  gm.SetDeck(game::StandardDeck::Make());
  gm.playerList.pop_back();
  gm.InitailizedGame();
  EXPECT_TRUE(log().Contains("error: cannot deal: the table has 3 seats, a deal serves 4"));
  EXPECT_FALSE(gm.IsCanOpenAICards);
}

TEST_F(TableTest, AnInvalidArrangementIsShownThenUndone) {
  OpenTable();
  Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "13P 13B 13T 12H 5B"});
  // The two cards up may not outrank the three down, and 9 against 6 does.
  MoveUp(3, 4);  // up 4 5 is NUM_9, down 1 2 3 NUM_6
  EXPECT_TRUE(table().IsCanOpenAICards);
  EXPECT_EQ(seat(0).PlayerDownData.cardScoreType, T::NUM_6);
  EXPECT_EQ(seat(0).PlayerUpData.cardScoreType, T::NUM_9);
  EXPECT_TRUE(shown("alert_panel"));
  // 1.15 s and then 0.1 s more stand on either side of the 1.2 s undo.
  Advance(1.15);
  EXPECT_TRUE(shown("alert_panel"));
  Advance(0.1);
  EXPECT_FALSE(shown("alert_panel"));
  EXPECT_TRUE(seat(0).PlayerUpData.cardList.empty());
  EXPECT_TRUE(shown("seat0_down3"));
  EXPECT_TRUE(table().IsCanOpenAICards) << "an undone arrangement still lets opponents open";
  EXPECT_EQ(money(), 1000);
}

TEST_F(TableTest, TappingTheAlertClosesItAndTheUndoStillComes) {
  OpenTable();
  Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "13P 13B 13T 12H 5B"});
  MoveUp(3, 4);
  // The tap closes the message but does not touch the undo's timer, so the two cards stay up until
  // the time runs out.
  Tap("alert_panel");
  EXPECT_FALSE(shown("alert_panel"));
  EXPECT_EQ(seat(0).PlayerUpData.cardList.size(), 2u);
  Advance(1.2);
  EXPECT_TRUE(seat(0).PlayerUpData.cardList.empty());
  EXPECT_FALSE(shown("alert_panel"));
}

TEST_F(TableTest, OpeningDuringTheUndoCancelsIt) {
  OpenTable();
  Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "13P 13B 13T 12H 5B"});
  MoveUp(3, 4);
  // Well inside the 1.2 s, so the undo is still pending when the seat is opened.
  Advance(0.5);
  Tap("seat1");
  Advance(2);
  // Closing the alert was part of the cancelled wait, so the panel stays up along with the cards.
  EXPECT_TRUE(shown("alert_panel")) << "the one pending wait was replaced by the settlement's";
  EXPECT_EQ(seat(0).PlayerUpData.cardList.size(), 2u);
  EXPECT_TRUE(seat(1).IsChecked);
}

// The reason of a refused split outlasts the panel: it stays until the
// cards have gone back (undone, or taken back by a tap) and 1.5 s after;
// the rule's 1.2 s are the panel's and the undo's as before.
TEST_F(TableTest, ARefusedSplitsReasonStaysAMomentAfterTheCardsGoBack) {
  OpenTable();
  Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "13P 13B 13T 12H 5B"});
  EXPECT_FALSE(shown("alert_reason"));
  MoveUp(3, 4);
  EXPECT_TRUE(shown("alert_reason"));
  EXPECT_EQ(text("alert_down_score_points"), "6");
  Tap("alert_reason");  // a tap on the reason is one on the panel
  EXPECT_FALSE(shown("alert_panel"));
  EXPECT_TRUE(shown("alert_reason")) << "until the cards go back";
  Advance(1.25);
  EXPECT_TRUE(seat(0).PlayerUpData.cardList.empty()) << "undone after 1.2 s";
  EXPECT_TRUE(shown("alert_reason"));
  Advance(1.4);
  EXPECT_TRUE(shown("alert_reason"));
  Advance(0.1);
  EXPECT_FALSE(shown("alert_reason"));

  // Taken back by the player before the undo: the same moment after.
  MoveUp(3, 4);
  Advance(0.5);
  Tap("seat0_up0");
  Advance(1.45);
  EXPECT_TRUE(shown("alert_reason"));
  Advance(0.1);
  EXPECT_FALSE(shown("alert_reason"));

  // A refusal shown again keeps it; a new deal clears it at once.
  MoveUp(3, 4);
  Advance(2.25);  // undone; the reason goes at 2.7 s
  MoveUp(3, 4);
  Advance(0.6);
  EXPECT_TRUE(shown("alert_reason")) << "the second refusal's own";
  Advance(0.7);  // undone
  MoveUp(0, 4);   // a split that may be played answers it at once
  EXPECT_FALSE(shown("alert_reason"));

  Tap("seat0_up0");
  MoveUp(3, 4);
  table().InitailizedGame();
  EXPECT_FALSE(shown("alert_reason")) << "a new deal clears it";
  EXPECT_EQ(money(), 1000);
}

// The reason's wait lives on the reason: a table left while it is pending
// takes the wait with it.
TEST_F(TableTest, ATableLeftWhileTheReasonWaitsTakesItsWaitAlong) {
  OpenTable();
  Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "13P 13B 13T 12H 5B"});
  MoveUp(3, 4);
  Advance(1.3);  // undone; the reason goes 1.5 s later
  ASSERT_TRUE(shown("alert_reason"));
  engine().LoadScreen("Menu");
  Frame();
  Advance(2.0);
  EXPECT_EQ(engine().FindObject("alert_reason"), nullptr);
}

// An opponent tapped before the split opens nothing: the sound and the log
// line as before, and the player's empty places beat, where the split goes.
TEST_F(TableTest, AnOpeningBeforeTheSplitShowsWhereTheSplitGoes) {
  util::Motion::Get().SetSpeed(util::MotionSpeed::Normal);
  OpenTable();
  Advance(1.2);  // the deal lands
  Played();
  Tap("seat0_down2");
  Tap("seat2");
  EXPECT_FALSE(seat(2).IsChecked);
  EXPECT_EQ(Played(), (std::vector<std::string>{"jek", "poich"}));
  EXPECT_TRUE(util::Motion::Get().IsMoving(Find("seat0_up1"), "pulse")) << "the empty place";
  EXPECT_FALSE(util::Motion::Get().IsMoving(Find("seat0_up0"), "pulse")) << "the filled one keeps still";
  Advance(0.2);  // the top of the first beat
  EXPECT_GT(Find("seat0_up1").localScale().x, 1.1f);
  Advance(0.65);
  EXPECT_FALSE(util::Motion::Get().IsMoving(Find("seat0_up1")));
  EXPECT_FLOAT_EQ(Find("seat0_up1").localScale().x, 1.0f) << "back to its size";
}

// One opening and what it must lead to. Waters are signed from the player's side: positive when
// the player wins, negative when the opponent does. The label repeats them with the money they
// come to.
struct SettleCase {
  const char* what;
  std::array<std::string, 4> hands;
  int first, second;  // the player's cards to move up
  int opened;         // the opponent to open
  int waters;
  bool opponent_boom;
  const char* label;
};

TEST_F(TableTest, EachOpeningIsSettledAtOnce) {
  // In the second case three sevens bring 5 waters and the pair of fours 1, together 6. In the
  // third both sides have a boom, so nothing extra is taken: the triples cancel out and the up
  // groups, 8 against 9, cost 1.
  const SettleCase cases[] = {
      {"equal groups draw",
       {"11P 12B 13T 1H 2P", "11B 12T 13H 1P 2B", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"}, 3, 4, 1, 0, false, "0 x 1,000៛ = 0៛"},
      {"player boom against an ordinary seat takes both groups' waters",
       {"7P 7B 7T 4H 4P", "1P 2B 3T 10H 12P", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"}, 3, 4, 1, 5 + 1, false, "6 x 1,000៛ = +6,000៛"},
      {"boom against boom is the plain comparison, here a loss",
       {"7P 7B 7T 4H 4P", "9P 9B 9T 4H 5P", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"}, 3, 4, 1, -1, true, "-1 x 1,000៛ = -1,000៛"},
      {"four of a kind against a player without boom",
       {"1P 2B 3T 4H 5P", "7P 7B 7T 7H 2B", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"}, 2, 3, 1, -13, true, "-13 x 1,000៛ = -13,000៛"},
  };
  for (const SettleCase& c : cases) {
    // Level 2 plays for 1,000 riel per water. The largest loss here is 13,000, so 40,000 keeps the
    // result away from the floor at zero.
    OpenTable(40000, 2);
    Deal(c.hands);
    MoveUp(c.first, c.second);
    const int before = money();
    const std::string n = std::to_string(c.opened);
    // Throws away the sounds of the arrangement, among them the player's own boom in the second
    // and third cases, so that the list below starts with the opening.
    Played();
    Tap("seat" + n);
    std::vector<std::string> sounds{"poich"};
    if (c.opponent_boom) sounds.push_back("boom");
    if (c.waters > 0) sounds.push_back("coin");  // the money readout counting up
    EXPECT_EQ(Played(), sounds) << c.what;
    // The extra 0.02 s is a little more than one frame of 1/60 s, enough for the cue to have been
    // played.
    Advance(game::config::kResultCueSeconds + 0.02f);
    EXPECT_EQ(Played(), std::vector<std::string>{c.waters > 0 ? "win" : c.waters < 0 ? "lose" : "draw"})
        << c.what << ": the player's result, just after";
    EXPECT_EQ(table().keyValuePairs.at(c.opened).water, c.waters) << c.what;
    EXPECT_EQ(table().keyValuePairs.at(c.opened).moneyPerWater, 1000) << c.what;
    EXPECT_EQ(text("seat" + n + "_label_text"), c.label) << c.what;
    EXPECT_TRUE(shown("seat" + n + "_label")) << c.what;
    EXPECT_EQ(sprite("seat" + n + "_result"), c.waters > 0 ? "win" : c.waters < 0 ? "lose" : "draw") << c.what;
    EXPECT_EQ(shown("seat" + n + "_boom"), c.opponent_boom) << c.what;
    EXPECT_EQ(money(), before + c.waters * 1000) << c.what;
    EXPECT_EQ(text("money_text"), util::MoneyDisplay(money())) << c.what;
    EXPECT_FALSE(shown("results_panel")) << c.what;
  }
}

TEST_F(TableTest, ThePlayersBoomIsAnnouncedWhenTheArrangementIsComplete) {
  OpenTable();
  Deal({"7P 7B 7T 4H 4P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
  // With a single card up the arrangement is incomplete, so three sevens among the others are not
  // yet announced.
  Tap("seat0_down3");
  EXPECT_FALSE(shown("seat0_boom"));
  Played();
  Tap("seat0_down4");
  EXPECT_EQ(Played(), (std::vector<std::string>{"jek", "boom"}));
  EXPECT_TRUE(seat(0).IsBoom);
  EXPECT_TRUE(shown("seat0_boom"));
}

// The boom is the arrangement's: taken back, it goes with the cards, and
// the next arrangement is judged on its own.
TEST_F(TableTest, ThePlayersBoomFollowsTheArrangementMadeLast) {
  // A boom kept from the first arrangement would turn the first case's loss into a win of both
  // groups. Up 7 and 4 make 11, which counts as 1, and down 7, 7 and 4 make 18, which counts as 8;
  // they lose to 5 and 9, one water each, hence -2.
  struct Case {
    const char* what;
    int first, second;  // the second arrangement
    bool boom;
    int waters;  // against 9P 10B 12T (NUM_9) / 2H 3P (NUM_5)
  };
  const Case cases[] = {
      {"rearranged without a boom: both groups lose", 2, 3, false, -2},
      {"the same boom again: both groups' waters", 3, 4, true, 5 + 1},
  };
  for (const Case& c : cases) {
    OpenTable(10000, 0);
    Deal({"7P 7B 7T 4H 4P", "9P 10B 12T 2H 3P", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
    MoveUp(3, 4);  // down 7 7 7 (SAM), up 4 4 (NUM_8): a boom
    ASSERT_TRUE(seat(0).IsBoom) << c.what;
    // Tapping one up card brings both down again, which empties the up row for the second
    // arrangement.
    Tap("seat0_up0");
    EXPECT_FALSE(seat(0).IsBoom) << c.what;
    EXPECT_FALSE(shown("seat0_boom")) << c.what;
    MoveUp(c.first, c.second);
    EXPECT_EQ(seat(0).IsBoom, c.boom) << c.what;
    EXPECT_EQ(shown("seat0_boom"), c.boom) << c.what;
    Tap("seat1");
    EXPECT_EQ(table().keyValuePairs.at(1).water, c.waters) << c.what;
  }
}

TEST_F(TableTest, TheResultsPanelComesOneSecondAfterTheThirdOpening) {
  OpenTable(1000, 0);
  // The player: down 11 12 13 (ONG3, 3 waters), up 3 4 mixed (NUM_7, 1 water).
  Deal({"11P 12B 13T 3H 4P", "1P 2B 3T 10H 12P", "11B 12T 13H 3P 4B", "9P 9B 9T 4H 5B"});
  MoveUp(3, 4);
  // Seats are opened out of order on purpose: the panel depends on how many are open and not on
  // which came last.
  Tap("seat2");
  Tap("seat1");
  Advance(2);
  EXPECT_FALSE(shown("results_panel")) << "two of three opened";
  Tap("seat3");
  Advance(0.95);
  EXPECT_FALSE(shown("results_panel"));
  Advance(0.1);
  ASSERT_TRUE(shown("results_panel"));
  // Against seat 1 both groups win, 3 + 1 = 4 waters. Seat 3 wins with three nines for 5 and a 9
  // against the player's 7 for 1, hence -6.
  EXPECT_EQ(text("result1_text"), "4 x 100៛");
  EXPECT_EQ(text("result2_text"), "0 x 100៛");
  EXPECT_EQ(text("result3_text"), "-6 x 100៛");
  EXPECT_EQ(money(), 1000 + 400 - 600);
}

// The player may rearrange in the second before the results; an arrangement
// that is undone then neither keeps the panel away nor is itself lost.
TEST_F(TableTest, TheResultsComeOneSecondAfterTheThirdOpeningWhateverThePlayerDoesMeanwhile) {
  OpenTable(1000, 0);
  Deal({"11P 12B 13T 3H 4P", "1P 2B 3T 10H 12P", "11B 12T 13H 3P 4B", "9P 9B 9T 4H 5B"});
  MoveUp(3, 4);
  Tap("seat1");
  Tap("seat2");
  Tap("seat3");
  Advance(0.2);
  Tap("seat0_up0");  // both up cards go back down
  MoveUp(0, 1);      // up 11 12 (ONG3) over down 13 3 4 (NUM_7): refused
  ASSERT_TRUE(shown("alert_panel"));
  // 0.9 s after the third opening; the next 0.1 s completes the second.
  Advance(0.7);
  EXPECT_FALSE(shown("results_panel"));
  Advance(0.1);
  EXPECT_TRUE(shown("results_panel")) << "1.0 s after the third opening";
  // Seat 3 was settled when it was opened, so the later arrangement does not change its result.
  EXPECT_EQ(text("result3_text"), "-6 x 100៛");
  Advance(0.4);
  EXPECT_FALSE(shown("alert_panel")) << "the refused arrangement is undone 1.2 s after it was made";
  EXPECT_TRUE(seat(0).PlayerUpData.cardList.empty());
}

TEST_F(TableTest, TheResultsAddUpAndSetTheSplitPlayedAgainstTheBest) {
  struct Case {
    const char* what;
    std::array<std::string, 4> hands;
    std::vector<std::array<int, 2>> splits;  // the player's split before each opening, of seats 1, 2, 3
    std::array<const char*, 3> amounts;
    const char* total;
  };
  const Case cases[] = {
      {"one split for the game",
       {"11P 12B 13T 3H 4P", "1P 2B 3T 10H 12P", "11B 12T 13H 3P 4B", "9P 9B 9T 4H 5B"},
       {{3, 4}},
       {"+400៛", "0៛", "-600៛"},
       "-200៛"},
      {"rearranged before the last opening",
       {"6P 7T 5P 4P 1P", "3P 9B 13T 6H 2P", "1B 2T 3H 8P 5B", "10B 2T 3H 4H 12B"},
       {{0, 2}, {0, 2}, {2, 4}},
       {"-100៛", "+200៛", "+200៛"},
       "+300៛"},
      {"no split is valid",
       {"2P 6P 7P 2B 7B", "1P 2B 3T 10H 12P", "11B 12T 13H 3P 4B", "9P 9B 9T 4H 5B"},
       {{0, 1}},  // refused, and settled as it stands: the first opening ends its undo
       {"+300៛", "0៛", "-600៛"},
       "-300៛"},
  };
  for (const Case& c : cases) {
    OpenTable(10000, 0);
    Deal(c.hands);
    for (int id = 1; id <= 3; ++id) {
      if (static_cast<std::size_t>(id - 1) < c.splits.size()) {
        if (!seat(0).PlayerUpData.cardList.empty()) Tap("seat0_up0");
        const auto& split = c.splits[static_cast<std::size_t>(id - 1)];
        MoveUp(split[0], split[1]);
      }
      Tap("seat" + std::to_string(id));
    }
    Advance(1.1);
    ASSERT_TRUE(shown("results_panel")) << c.what;
    std::int64_t won = 0;
    for (int id = 1; id <= 3; ++id) {
      const game::GameOverData& result = table().keyValuePairs.at(id);
      won += std::int64_t{result.water} * result.moneyPerWater;
      EXPECT_EQ(text("result" + std::to_string(id) + "_amount"), c.amounts[static_cast<std::size_t>(id - 1)])
          << c.what << " " << id;
    }
    EXPECT_EQ(text("result_total_text"), c.total) << c.what;
    EXPECT_EQ(money(), 10000 + won) << c.what;

    const rules::SplitHint* hint = table().tableHint->hint();
    ASSERT_NE(hint, nullptr) << c.what << ": asked for at the last opening";
    const auto& last = c.splits.back();
    int played = 0;
    while (rules::kUpPairs[static_cast<std::size_t>(played)] != (rules::At(last[0]) | rules::At(last[1]))) ++played;
    ASSERT_TRUE(shown("result_split")) << c.what;
    EXPECT_EQ(text("result_played_text"),
              game::Settlement::ExpectedText(hint->splits[static_cast<std::size_t>(played)].expectedWaters) + " ទឹក")
        << c.what;
    EXPECT_EQ(shown("result_played_mark"), played == hint->best) << c.what;
    if (hint->best >= 0) {
      EXPECT_EQ(text("result_best_text"),
                game::Settlement::ExpectedText(hint->splits[static_cast<std::size_t>(hint->best)].expectedWaters) +
                    " ទឹក")
          << c.what;
      EXPECT_FALSE(shown("result_best_mark")) << c.what;
    } else {
      EXPECT_FALSE(shown("result_best_text")) << c.what;
      EXPECT_TRUE(shown("result_best_mark")) << c.what;
    }
    Advance(1.2);
    if (onScreen("AdInterstitialClose")) Tap("AdInterstitialClose");  // the results' interstitial
  }
}

// The four of a kind takes 13 waters at 100 riel, 1,300 in all, which is more than the 1,000 there
// is; the money stops at zero instead of going negative.
TEST_F(TableTest, ALossBelowNothingLeavesNothing) {
  OpenTable(1000, 0);
  Deal({"1P 2B 3T 4H 5P", "7P 7B 7T 7H 2B", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
  MoveUp(2, 3);
  Tap("seat1");
  EXPECT_EQ(money(), 0);
  EXPECT_EQ(text("money_text"), "0៛");
}

TEST_F(TableTest, AWinBeyondTheLargestAmountStopsThere) {
  // 2,100,000,000 + 60,000,000 = 2,160,000,000, which is beyond the 2,147,483,647 a signed 32-bit
  // number can hold. The limit applies to the stored money alone; the recorded waters stay at 6.
  OpenTable(2'100'000'000, 8);  // 10,000,000 riel per water
  Deal({"7P 7B 7T 4H 4P", "1P 2B 3T 10H 12P", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
  MoveUp(3, 4);
  Tap("seat1");  // a boom against an ordinary seat: 6 waters, 60,000,000 riel
  EXPECT_EQ(table().keyValuePairs.at(1).water, 6);
  EXPECT_EQ(money(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(text("money_text"), "2,147,483,647៛");
}

}  // namespace

namespace {

// On a 20:9 screen the table keeps its middle as it is (the seats, the deck,
// the alert) while the money, the stake, the back button and the hint keep
// to their edges and the felt fills the screen.
TEST_F(TableTest, AWideScreenKeepsTheMiddleAndMovesTheEdgesOut) {
  OpenTable();
  const char* middle[] = {"seat0", "seat1", "seat2", "seat3", "alert_panel"};
  const char* edges[] = {"money_panel", "stake_panel", "button_back", "button_hint"};
  std::map<std::string, engine::Vec2> narrow;
  for (const char* name : middle) narrow[name] = engine::ScreenCenter(Find(name));
  for (const char* name : edges) narrow[name] = engine::ScreenCenter(Find(name));
  engine().SetOutputSize(2400, 1080);
  ASSERT_EQ(engine().screenSize(), (engine::Vec2{1600, 720}));
  for (const char* name : middle) {
    SCOPED_TRACE(name);
    const engine::Vec2 at = engine::ScreenCenter(Find(name));
    EXPECT_NEAR(at.x - 800, narrow[name].x - 640, 0.01f) << "as far from the middle";
    EXPECT_NEAR(at.y, narrow[name].y, 0.01f);
  }
  for (const char* name : edges) {
    SCOPED_TRACE(name);
    const engine::Vec2 at = engine::ScreenCenter(Find(name));
    const bool right = narrow[name].x > 640;
    EXPECT_NEAR(right ? 1600 - at.x : at.x, right ? 1280 - narrow[name].x : narrow[name].x, 0.01f)
        << "as far from its edge";
    EXPECT_NEAR(at.y, narrow[name].y, 0.01f);
  }
  EXPECT_EQ(Find("table").size(), (engine::Vec2{1600, 720}));
}

}  // namespace
