/*
 * Records made-up games in a real store file and reads them back through the menu's statistics,
 * history and past game panels. Game builds a record from one fixed deal, Play settles its
 * opponents through the history so that the stored money moves with it, and OpenStatistics loads
 * the menu and opens the first panel. Games are therefore played before the panels are opened. The
 * checks read texts, pictures and visibility by object name, and the figures follow from waters
 * times stake.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "game/GameReplay.h"
#include "game/MoneyPlot.h"
#include "game/StatisticsPanel.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/CardCode.h"
#include "rules/OpponentArrangement.h"
#include "store/GameHistory.h"
#include "store/OpenStoreFile.h"
#include "support/MenuFixture.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

namespace {

using testing_support::TempFolder;

// The record's folder, made before the engine that opens the store in it.
struct StoreFolder {
  TempFolder folder;
};

std::vector<rules::Card> Cards(const std::string& codes) { return rules::ParseCardCodes(codes).value(); }

// Seat s holds the cards at s, s + 4, ...: the player "6P 8T 5P 4P 1P",
// opponent 1 four sevens and "2P", opponent 2 "3B 9B 13T 6H 2B", opponent 3
// "1B 2T 3H 8P 5B".
const char* kDeal = "6P 7P 3B 1B 8T 7B 9B 2T 5P 7T 13T 3H 4P 7H 6H 8P 1P 2P 2B 5B";

// A game as the table records it, the player's up pair at `up` and every
// opponent arranged as the table arranges it.
store::GameRecord Game(int stake, rules::Positions up) {
  // Waters, boom and hint values are left unset; a test fills in the ones it needs, and Play adds
  // the waters.
  store::GameRecord game;
  game.playedAt = 1'700'000'000;
  game.stake = stake;
  game.deal = Cards(kDeal);
  for (int s = 0; s < 4; ++s) {
    rules::Hand hand;
    // Card i of seat s is at s + 4 * i in the deal: seat 1's third card is at 9, the "7T".
    for (int i = 0; i < 5; ++i) hand[static_cast<std::size_t>(i)] = game.deal[static_cast<std::size_t>(s + 4 * i)];
    const rules::Positions down = s == 0 ? rules::Without(up) : rules::ArrangeOpponent(hand).downPositions;
    store::GameRecord::Groups groups;
    // Cards are added in the order they were dealt, so a group's picture numbers follow the deal
    // and not the cards' rank.
    for (int i = 0; i < 5; ++i)
      (rules::Holds(down, i) ? groups.down : groups.up).push_back(hand[static_cast<std::size_t>(i)]);
    if (s == 0) game.player = groups;
    else game.opponents[static_cast<std::size_t>(s - 1)] = groups;
  }
  return game;
}

// StoreFolder has to stay the first base: bases are built in order and destroyed in reverse, so
// the folder exists before the store is opened in it and outlives the engine.
class HistoryPanelsTest : public StoreFolder, public testing_support::MenuFixture {
 protected:
  HistoryPanelsTest() : MenuFixture(store::OpenStoreFile(folder / "store.db").store) {
    store().SetInt("Money", 100'000);
  }

  store::GameHistory& history() { return *app::GameData::History(); }

  // Settles `game`'s opponents, in seat order, for the waters given.
  void Play(store::GameRecord game, const std::array<std::optional<int>, 3>& waters) {
    for (std::size_t o = 0; o < waters.size(); ++o) {
      // An empty entry is an opponent that was never opened: nothing is settled for it and its
      // waters stay unset.
      if (!waters[o]) continue;
      game.waters[o] = waters[o];
      // The product is made in 64 bits, so large waters can't overflow before they reach the
      // history.
      history().Settle("Money", std::int64_t{*waters[o]} * game.stake, 1000, 0, INT_MAX, game, o);
    }
  }

  void OpenStatistics() {
    LoadMenu();
    TapAndWait("button_statistics");
  }

  std::string SpriteOf(const std::string& name) { return Find(name).GetComponent<engine::Image>()->sprite().name; }
  // The key is released and a frame passes, so the next call counts as a new press.
  void PressBack() {
    HoldBackKey();
    Frame();
    HoldBackKey(false);
    Frame();
  }
};

TEST_F(HistoryPanelsTest, TheFiguresAddUpEveryGameKept) {
  // The first game is worth (4 - 1) x 500 = 1,500 and the second (-13 + 0 + 2) x 100 = -1,100.
  // Only this one has hint values, and its chosen split was expected to win less than the best
  // one, hence "0/1".
  store::GameRecord boom = Game(500, rules::At(2) | rules::At(4));
  boom.playerBoom = true;
  boom.expectedChosen = 0.2;
  boom.expectedBest = 0.6;
  Play(boom, {{4, std::nullopt, -1}});                          // +1,500
  Play(Game(100, rules::At(0) | rules::At(1)), {{-13, 0, 2}});  // -1,100
  OpenStatistics();
  ASSERT_TRUE(Visible("panel_statistics"));
  // Won, drawn and lost count settlements, not games: 4 and 2 are won, 0 is drawn, -1 and -13 are
  // lost, and the unopened opponent counts nowhere. The biggest win and loss go by whole games, so
  // the loss is 1,100 and not the 1,300 of one opponent.
  const std::vector<std::pair<const char*, const char*>> figures = {
      {"stats_games", "2"},
      {"stats_won", "2"},
      {"stats_drawn", "1"},
      {"stats_lost", "2"},
      {"stats_net", "+400៛"},
      {"stats_biggest_win", "+1,500៛"},
      {"stats_biggest_loss", "-1,100៛"},
      {"stats_booms", "1"},
      {"stats_best_splits", "0/1"},
  };
  for (const auto& [name, text] : figures) EXPECT_EQ(TextOf(name), text) << name;
  EXPECT_EQ(Find("stats_net").GetComponent<engine::Text>()->color(),
            Find("panel_statistics").GetComponent<game::StatisticsPanel>()->winColour);

  const game::MoneyPlot::Shown& plot = Find("statistics_plot").GetComponent<game::MoneyPlot>()->shown();
  // The plot has one value more than there are games: the money before the first, then the money
  // after each.
  EXPECT_EQ(plot.money, (std::vector<std::int64_t>{100'000, 101'500, 100'400}));
  // Games are counted from 0 here, so 1 is the second game, where the stake went from 500 to 100.
  EXPECT_EQ(plot.stakeChanges, std::vector<std::size_t>{1});
  EXPECT_TRUE(Visible("plot_stake1_line")) << "the change of stake is marked";
  EXPECT_EQ(TextOf("plot_stake1_text"), "100៛");
  EXPECT_TRUE(Visible("plot_line1"));
}

// Every figure right of its picture says what it counts; the settlements'
// badges carry their own words.
TEST_F(HistoryPanelsTest, EachFigureSaysWhatItCounts) {
  OpenStatistics();
  for (const char* name : {"stats_games", "stats_net", "stats_biggest_win", "stats_biggest_loss", "stats_booms",
                           "stats_best_splits"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Visible(std::string(name) + "_label"));
    EXPECT_FALSE(TextOf(std::string(name) + "_label").empty());
  }
}

// Money that came between two games (a gift) is no game's: the game after
// it starts from its own money before, and the gap rises under the gift's
// picture. One game's plot names it once, under its middle.
TEST_F(HistoryPanelsTest, TheGiftIsMarkedApartFromTheGamesAndOneGameReadsRight) {
  Play(Game(100, rules::At(0) | rules::At(1)), {{-2, -1, -1}});  // 100,000 to 99,600
  OpenStatistics();
  EXPECT_TRUE(Visible("plot_first"));
  EXPECT_EQ(TextOf("plot_first"), "1");
  // The object may not have been made at all, so it is looked up before its visibility is asked
  // for.
  EXPECT_FALSE(engine().FindObject("plot_last") && Visible("plot_last")) << "one game, one number";
  const auto& drawn = *Find("statistics_plot").GetComponent<game::MoneyPlot>();
  // The drawing runs from marginLeft to the width less marginRight, and half the sum of those two
  // ends is its middle.
  EXPECT_NEAR(Find("plot_first").anchoredPosition().x,
              (drawn.marginLeft + Find("statistics_plot").size().x - drawn.marginRight) / 2, 1.0f);
  Tap("statistics_close");

  store().SetInt("Money", 100'600);  // the gift, as the menu pays it: +1,000
  Play(Game(100, rules::At(0) | rules::At(1)), {{1, 1, 1}});  // 100,600 to 100,900
  OpenStatistics();
  const game::MoneyPlot::Shown& plot = Find("statistics_plot").GetComponent<game::MoneyPlot>()->shown();
  // The 100,600 after the gift is no point of the curve; it appears only in the gap recorded
  // below.
  EXPECT_EQ(plot.money, (std::vector<std::int64_t>{100'000, 99'600, 100'900}));
  ASSERT_EQ(plot.between.size(), 1u);
  // The gap is filed under the game that follows it, counted from 0, so 1 means before the second
  // game.
  EXPECT_EQ(plot.between[0].game, 1u);
  EXPECT_EQ(plot.between[0].from, 99'600);
  EXPECT_EQ(plot.between[0].to, 100'600);
  EXPECT_TRUE(Visible("plot_gift0_line"));
  EXPECT_EQ(SpriteOf("plot_gift0"), "gift");
  EXPECT_TRUE(Visible("plot_last"));
  EXPECT_EQ(TextOf("plot_last"), "2");
}

TEST_F(HistoryPanelsTest, NothingPlayedShowsZerosAnEmptyPlotAndNoRows) {
  OpenStatistics();
  EXPECT_EQ(TextOf("stats_games"), "0");
  EXPECT_EQ(TextOf("stats_net"), "0៛");
  EXPECT_EQ(TextOf("stats_best_splits"), "0/0");
  EXPECT_TRUE(Visible("plot_axis_x"));
  // With no games the first line isn't merely hidden, it was never made.
  EXPECT_EQ(engine().FindObject("plot_line0"), nullptr);
  Tap("statistics_history");
  EXPECT_TRUE(Visible("panel_history"));
  EXPECT_FALSE(Visible("history_row0"));
}

TEST_F(HistoryPanelsTest, EachPanelOpensOverTheOneBeforeAndTheBackKeyClosesTheTopOne) {
  // Game g is worth (g + 2) x 100, so the three come to 200, 300 and 400 and the order of the rows
  // can be told from their results.
  for (int g = 0; g < 3; ++g) Play(Game(100, rules::At(2) | rules::At(4)), {{g, 1, 1}});
  OpenStatistics();
  Tap("statistics_history");
  EXPECT_EQ(TextOf("history_row0_result"), "+400៛") << "the newest at the top";
  EXPECT_EQ(TextOf("history_row2_result"), "+200៛");
  EXPECT_EQ(TextOf("history_row0_stake"), "100៛");
  EXPECT_FALSE(Visible("history_row3"));
  Tap("history_row2");
  EXPECT_TRUE(Visible("panel_past_game"));
  // A search from the back limited to position 0 matches only at the start, and the space after
  // the number keeps "#1 " from matching "#11 ".
  EXPECT_EQ(TextOf("past_title").rfind("#1 ", 0), 0u) << TextOf("past_title");

  // Listed from the top panel down, the order in which the presses must close them.
  for (const char* panel : {"panel_past_game", "panel_history", "panel_statistics"}) {
    PressBack();
    EXPECT_FALSE(Visible(panel)) << panel;
  }
  EXPECT_FALSE(dialog::NativeDialog::Instance().isShowing()) << "each press closed one panel";
  PressBack();
  EXPECT_TRUE(dialog::NativeDialog::Instance().isShowing()) << "then the menu asks whether to quit";
}

TEST_F(HistoryPanelsTest, FiftyRowsScrollAndTheLastCanBeReached) {
  for (int g = 0; g < 60; ++g) Play(Game(100, rules::At(2) | rules::At(4)), {{1, 0, 0}});
  OpenStatistics();
  Tap("statistics_history");
  // A row outside the viewport still counts as visible, since that asks only whether it is active;
  // the tap that follows shows that it can't be reached.
  EXPECT_TRUE(Visible("history_row49"));
  Tap("history_row49");
  EXPECT_FALSE(Visible("panel_past_game")) << "scrolled out of the list, out of reach";
  for (int i = 0; i < 10; ++i) {  // far past the end: the list stops with its last row in view
    // The centre is looked up again for each drag, and the whole drag is queued to be handled
    // within one frame.
    const engine::Vec2 from = engine::ScreenCenter(Find("history_viewport"));
    backend().QueuePointer(engine::PointerPhase::Down, from);
    backend().QueuePointer(engine::PointerPhase::Move, {from.x, from.y + 400});
    backend().QueuePointer(engine::PointerPhase::Up, {from.x, from.y + 400});
    Frame();
  }
  Tap("history_row49");
  ASSERT_TRUE(Visible("panel_past_game"));
  // Row 0 is game 60, so row 49 is game 60 - 49 = 11.
  EXPECT_EQ(TextOf("past_title").rfind("#11 ", 0), 0u) << "the fiftieth newest of sixty";
}

TEST_F(HistoryPanelsTest, APastGameShowsEverySeatAsItEnded) {
  store::GameRecord game = Game(100, rules::At(2) | rules::At(4));
  // The same two cards as positions 2 and 4 of the player's hand, and equal expectations, make the
  // split played the best one.
  game.bestUp = Cards("5P 1P");
  game.expectedChosen = game.expectedBest = 0.5;
  Play(game, {{-13, std::nullopt, 2}});
  OpenStatistics();
  Tap("statistics_history");
  Tap("history_row0");

  // The player: 6 8 4 down (8 points), 5 1 up (6 points, one suit).
  EXPECT_EQ(SpriteOf("past_seat0_down0"), "card_6_PEN");
  EXPECT_EQ(SpriteOf("past_seat0_down2"), "card_4_PEN");
  EXPECT_FALSE(Visible("past_seat0_down3"));
  EXPECT_EQ(SpriteOf("past_seat0_up1"), "card_1_PEN");
  EXPECT_EQ(TextOf("past_seat0_down_score_points"), "8");
  EXPECT_EQ(TextOf("past_seat0_up_score_points"), "6");
  EXPECT_EQ(TextOf("past_seat0_up_score_waters"), "\u00d73");
  // The player's own result is the expectation of the split played, in waters, while an opponent's
  // is its settled waters times the stake.
  EXPECT_EQ(TextOf("past_seat0_result"), "+0.50 ទឹក");
  EXPECT_FALSE(Visible("past_seat0_boom"));

  // Four sevens down, a boom, and the player lost its 13 waters.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Visible("past_seat1_down" + std::to_string(i))) << i;
  EXPECT_EQ(SpriteOf("past_seat1_down3"), "card_7_HEART");
  // Four sevens leave a single card for the up group, so it has no second picture.
  EXPECT_FALSE(Visible("past_seat1_up1"));
  EXPECT_EQ(SpriteOf("past_seat1_down_score_kind"), "kind_four");
  EXPECT_FALSE(Visible("past_seat1_down_score_points"));
  EXPECT_EQ(TextOf("past_seat1_down_score_waters"), "\u00d710");
  EXPECT_TRUE(Visible("past_seat1_boom"));
  EXPECT_EQ(TextOf("past_seat1_result"), "-13 x 100៛ = -1,300៛");
  EXPECT_EQ(SpriteOf("past_seat1_badge"), "lose");

  // Not opened: its cards, no result.
  EXPECT_TRUE(Visible("past_seat2_down0"));
  EXPECT_FALSE(Visible("past_seat2_result"));
  EXPECT_FALSE(Visible("past_seat2_badge"));
  EXPECT_EQ(SpriteOf("past_seat3_badge"), "win");

  // Only the opened opponents count: (-13 + 2) x 100.
  EXPECT_EQ(TextOf("past_total"), "-1,100៛");
  EXPECT_EQ(TextOf("past_stake"), "100៛");
  EXPECT_EQ(SpriteOf("past_best_up0"), "card_5_PEN");
  EXPECT_EQ(TextOf("past_best_result"), "+0.50 ទឹក");
  EXPECT_TRUE(Visible("past_best_played")) << "the split played was the best";
}

TEST_F(HistoryPanelsTest, TheStatisticsCountWhatTheFloorLetMove) {
  store().SetInt("Money", 300);
  // The money goes from 300 to 100, then to 0 because the second loss can take only what is left,
  // then to 100. The net is what really moved, 100 - 300 = -200.
  Play(Game(100, rules::At(0) | rules::At(1)), {{-2, -4, 1}});  // -700 at the table, -300 to the floor, +100
  OpenStatistics();
  EXPECT_EQ(TextOf("stats_net"), "-200៛");
  EXPECT_EQ(TextOf("stats_biggest_loss"), "-200៛");
  // Both losses count in full here, although the second took only 100 of its 400.
  EXPECT_EQ(TextOf("stats_lost"), "2") << "the settlements still count as they went";
}

TEST_F(HistoryPanelsTest, APastGameWhoseWatersPassTheIntRangeShowsTheirExactSum) {
  Play(Game(100, rules::At(0) | rules::At(1)), {{1, 1, 1}});
  // Edited by hand: waters no game makes, whose sum an int cannot hold.
  testing_support::ExecSql(folder / "store.db", "UPDATE games SET waters1 = 2147483647, waters2 = 2");
  OpenStatistics();
  Tap("statistics_history");
  Tap("history_row0");
  // The waters add up to 2147483647 + 2 + 1 = 2147483650, which is past the int range, and times
  // 100 that gives the total.
  EXPECT_EQ(TextOf("past_total"), "+214,748,365,000៛");
  EXPECT_EQ(TextOf("past_seat1_result"), "2147483647 x 100៛ = +214,748,364,700៛");
}

TEST_F(HistoryPanelsTest, AGameWithoutItsHintShowsNoBestSplit) {
  Play(Game(100, rules::At(0) | rules::At(1)), {{1, 1, 1}});
  OpenStatistics();
  Tap("statistics_history");
  Tap("history_row0");
  // The player's result is an expectation too, so it is hidden along with the best split when the
  // game has no hint values.
  EXPECT_FALSE(Visible("past_seat0_result"));
  EXPECT_FALSE(Visible("past_best_up0"));
  EXPECT_FALSE(Visible("past_best_down_score"));
  EXPECT_FALSE(Visible("past_best_result"));
  EXPECT_FALSE(Visible("past_best_played"));
}

TEST_F(HistoryPanelsTest, TheReplayButtonAsksTheTableToDealTheGameAgain) {
  Play(Game(100, rules::At(2) | rules::At(4)), {{1, 1, 1}});
  OpenStatistics();
  Tap("statistics_history");
  Tap("history_row0");
  Tap("past_replay");
  Frame();
  EXPECT_EQ(engine().screenName(), "GamePlay");
  // After that one frame the request is still waiting to be taken, so the test can take it in the
  // table's place.
  const std::optional<store::GameRecord> asked = game::GameReplay::Get().Take();
  ASSERT_TRUE(asked);
  // Games are numbered from 1 in the order they were stored.
  EXPECT_EQ(asked->number, 1);
  EXPECT_EQ(asked->deal, Cards(kDeal));
}

}  // namespace
