/*
 * Plays ten games in one run of the program and checks that whatever is later told about them
 * agrees with what the table showed. The fixture plays them afresh for each test, in a folder of
 * its own, and keeps two dumps a game: the deal and the results. The tests then open the store, or
 * run the program again on the same folder, and compare the records, replays, statistics and
 * history list with those dumps. Small helpers write the pieces of script and bring records and
 * dumps into the same JSON form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/StandardDeck.h"
#include "rules/Shuffle.h"
#include "runner/StoreSetup.h"
#include "store/GameHistory.h"
#include "support/BinaryRun.h"
#include "support/TempFolder.h"
#include "util/MoneyFormat.h"

namespace {

using nlohmann::json;

// Other places count on ten: the list of pairs in Arrange, the plot's numbers 1 to 10, and the
// fourth history row being game 7.
constexpr int kGames = 10;
constexpr long kStartMoney = 1'000'000;  // far from either bound at the smallest stake

// Turns cards into the sprite names the dumps use, so a kept group can be compared with a dump's
// array directly, order included.
json Names(const std::vector<rules::Card>& cards) {
  json out = json::array();
  for (const rules::Card& card : cards) out.push_back(game::StandardDeck::SpriteName(card.cardType, card.value));
  return out;
}

// The two cards game `g` moves up: a different pair each game.
std::string Arrange(int g) {
  // All ten ways to choose two cards of five, so ten games use each pair once.
  static const char* kPairs[] = {"0 1", "1 4", "2 3", "0 4", "3 4", "1 2", "0 2", "2 4", "1 3", "0 3"};
  const std::string pair = kPairs[g % 10];
  return "tap seat0_down" + pair.substr(0, 1) + "\ntap seat0_down" + pair.substr(2, 1) + "\n";
}

// A game from its deal: a dump of the deal, the arrangement, every opponent
// opened, a dump of the results.
std::string Game(int g) {
  // Exactly two dumps, the deal first: DealDump and ResultDump find a game by this count, so a
  // third dump here would shift every later game.
  return "wait 0.1\ndump\n" + Arrange(g) + "tap seat2\ntap seat1\ntap seat3\nwait 1.3\ndump\n";
}

// The next game after the run's game `played` (0 its first). The results ask
// for an interstitial after every game: the one loaded at the start shows
// after the first game, the one asked for then after the third, and so on.
std::string NextGame(int played) {
  // Counts the games of the present run, not those in the store, because a new process starts with
  // its own interstitial loaded. Closing one that is not there is avoided by the parity: games 0,
  // 2, 4 have one, games 1, 3, 5 do not.
  return std::string(played % 2 == 0 ? "tap AdInterstitialClose\nwait 0.2\n" : "") +
         "tap button_play_again\nwait 0.4\n";
}

// What a dump of the table says the deal was: the seats' hands, dealt round.
json DealOf(const json& dump) {
  json deal = json::array();
  const json& seats = dump["table"]["seats"];
  // The outer loop goes over the cards and the inner one over the seats, as the cards were dealt.
  // With four seats, card c of seat s lands at 4c + s: the third card of seat 1 is at 4 * 2 + 1 =
  // 9.
  for (std::size_t card = 0; card < 5; ++card)
    for (const json& seat : seats) deal.push_back(seat["hand"][card]);
  return deal;
}

// Holds the folder with the played store and the dumps of the run that filled it.
class HistoryRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner::OpenGameStore(folder_ / "data").store->SetInt("Money", kStartMoney);
    std::string script;
    for (int g = 0; g < kGames; ++g) script += Game(g) + NextGame(g);
    const testing_support::BinaryRun run =
        testing_support::RunFivecard(folder_, "--seed 11 --screen GamePlay --stake 0", script + "quit\n");
    // A fatal failure in SetUp keeps the test body from running, so the tests can index the dumps
    // without checking again.
    ASSERT_EQ(run.status, 0);
    played_ = run.dumps();
    ASSERT_EQ(played_.size(), 2u * kGames);
  }

  // Here g counts from 0, while the store and the program number games from 1: DealDump(3) is dump
  // 6, the deal of game 4.
  const json& DealDump(int g) const { return played_[2 * static_cast<std::size_t>(g)]; }
  const json& ResultDump(int g) const { return played_[2 * static_cast<std::size_t>(g) + 1]; }

  testing_support::TempFolder folder_;
  std::vector<json> played_;
};

TEST_F(HistoryRunTest, EveryGameIsKeptWithItsDealGroupsResultsAndMoney) {
  store::OpenedStore opened = runner::OpenGameStore(folder_ / "data");
  store::GameHistory& history = *opened.store.get();
  // Asks for more lines than there are games, so the size check also catches a game kept twice.
  const std::vector<store::GameLine> lines = history.Newest(50);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kGames));
  long money = kStartMoney;
  for (int g = 0; g < kGames; ++g) {
    SCOPED_TRACE("game " + std::to_string(g + 1));
    EXPECT_EQ(lines[static_cast<std::size_t>(kGames - 1 - g)].number, g + 1) << "the newest first";
    const std::optional<store::GameRecord> game = history.Game(g + 1);
    ASSERT_TRUE(game);
    EXPECT_EQ(Names(game->deal), DealOf(DealDump(g)));
    // A copy, because ShuffleDeck reorders the deck it is given.
    std::vector<rules::Card> deck = game->deck;
    rules::ShuffleDeck(deck, game->seed);
    // Four seats of five cards take the first 20; the rest of the deck is not dealt.
    EXPECT_EQ(std::vector<rules::Card>(deck.begin(), deck.begin() + 20), game->deal)
        << "the seed shuffles the deck it started from into the deal";
    EXPECT_EQ(game->stake, 100);
    const json& table = ResultDump(g)["table"];
    EXPECT_EQ(Names(game->player.down), table["seats"][0]["down"]["cards"]);
    EXPECT_EQ(Names(game->player.up), table["seats"][0]["up"]["cards"]);
    // The record counts opponents from 0 while the dump has them at seats 1 to 3, with results
    // under the keys "1" to "3".
    for (int o = 1; o <= 3; ++o) {
      EXPECT_EQ(Names(game->opponents[static_cast<std::size_t>(o - 1)].down), table["seats"][o]["down"]["cards"]);
      EXPECT_EQ(game->waters[static_cast<std::size_t>(o - 1)], table["results"][std::to_string(o)]["water"].get<int>());
    }
    EXPECT_EQ(game->moneyBefore, money);
    // Added up from the dumps alone, so an error in one record cannot hide in the expected value
    // of the next.
    money += testing_support::Winnings(ResultDump(g));
    EXPECT_EQ(game->moneyAfter, money);
    EXPECT_EQ(ResultDump(g)["store"]["Money"], money);
    EXPECT_TRUE(game->expectedChosen && game->expectedBest) << "the hint came with the game";
    const json* practice = testing_support::FindElement(ResultDump(g)["elements"], "results_practice");
    ASSERT_NE(practice, nullptr);
    EXPECT_FALSE((*practice)["active"].get<bool>()) << "a game for money is no practice";
    EXPECT_EQ(game->bestUp.size(), 2u);
  }
}

TEST_F(HistoryRunTest, EachGameIsDealtAgainCardForCardAndMovesNoMoney) {
  // The money after the last game for money, which every replay must leave as it is.
  const long money = ResultDump(kGames - 1)["store"]["Money"];
  for (int g = 0; g < kGames; ++g) {
    SCOPED_TRACE("game " + std::to_string(g + 1));
    // Each replay plays the game twice, to see that a new game at the same table is dealt the same
    // cards again. NextGame gets 0 because this process has just played its first game.
    const testing_support::BinaryRun replay = testing_support::RunFivecard(folder_, "--replay " + std::to_string(g + 1),
                                                                           Game(g) + NextGame(0) + Game(g) + "quit\n");
    ASSERT_EQ(replay.status, 0);
    const std::vector<json> dumps = replay.dumps();
    ASSERT_EQ(dumps.size(), 4u);
    // The index of a deal's dump; the results of that same game follow at again + 1.
    for (const std::size_t again : {0u, 2u}) {
      EXPECT_EQ(DealOf(dumps[again]), DealOf(DealDump(g))) << "every deal at the table, card for card";
      EXPECT_EQ(dumps[again]["table"]["replay"], g + 1);
      EXPECT_EQ(dumps[again + 1]["table"]["seats"], ResultDump(g)["table"]["seats"])
          << "played the same, it ends the same";
      EXPECT_EQ(dumps[again + 1]["table"]["results"], ResultDump(g)["table"]["results"]);
      EXPECT_EQ(dumps[again + 1]["store"]["Money"], money) << "no money moves";
      const json* practice = testing_support::FindElement(dumps[again + 1]["elements"], "results_practice");
      ASSERT_NE(practice, nullptr);
      EXPECT_TRUE((*practice)["active"].get<bool>()) << "the results read as practice";
    }
  }
  store::OpenedStore opened = runner::OpenGameStore(folder_ / "data");
  // The store still counts ten games after twenty replayed ones.
  EXPECT_EQ(opened.store.get()->Totals().games, kGames) << "nothing is recorded";
}

// The expected waters the hint in `dump` gives the split played, and the best.
std::pair<double, double> PlayedAndBest(const json& dump) {
  // Finds the split played by its up cards alone, since the rest of the hand then makes the down
  // group. With no match the failure is recorded, and the zeros only let the caller go on.
  const json& table = dump["table"];
  for (const json& split : table["hint"]["splits"])
    if (split["up"] == table["seats"][0]["up"]["cards"])
      return {split["expectedWaters"].get<double>(), table["hint"]["expectedWaters"].get<double>()};
  ADD_FAILURE() << "the split played is not among the hint's";
  return {0, 0};
}

// A missing element, or one without a sprite, gives an empty text, so a comparison with a card's
// name fails instead of crashing.
std::string SpriteOf(const json& dump, const std::string& name) {
  const json* element = testing_support::FindElement(dump["elements"], name);
  return element ? element->value("sprite", "") : "";
}

TEST_F(HistoryRunTest, TheStatisticsAddUpTheGamesAndTheHistoryListsThemNewestFirst) {
  const testing_support::BinaryRun run = testing_support::RunFivecard(
      folder_, "",
      "wait 0.5\ntap button_statistics\nwait 0.4\ndump\ntap statistics_history\nwait 0.1\ndump\n"
      "tap history_row3\nwait 0.1\ndump\nquit\n");
  ASSERT_EQ(run.status, 0);
  const std::vector<json> dumps = run.dumps();
  ASSERT_EQ(dumps.size(), 3u);

  // The expected totals are worked out from the dumps of the play, not from the records the
  // statistics are made of.
  long won = 0, lost = 0, drawn = 0, net = 0, biggest_win = 0, biggest_loss = 0, booms = 0, best = 0;
  // One entry more than there are games, since the plot starts from the money before the first.
  std::vector<long> money{kStartMoney};
  for (int g = 0; g < kGames; ++g) {
    const json& table = ResultDump(g)["table"];
    // Counted by opponent, not by game: ten games give 30 results, as the sum checked below
    // requires.
    for (const auto& [id, result] : table["results"].items()) {
      const int water = result["water"];
      (water > 0 ? won : water < 0 ? lost : drawn) += 1;
    }
    const long result = testing_support::Winnings(ResultDump(g));
    net += result;
    // Both extremes start at 0, so a run without a winning game expects 0 as its biggest win, and
    // likewise for losses.
    biggest_win = std::max(biggest_win, result);
    biggest_loss = std::min(biggest_loss, result);
    booms += table["seats"][0]["IsBoom"].get<bool>();
    const auto [played, best_split] = PlayedAndBest(ResultDump(g));
    // Both numbers come from the same hint, so the best split compares as equal without a
    // tolerance.
    best += played >= best_split;
    money.push_back(ResultDump(g)["store"]["Money"]);
  }
  const json& statistics = dumps[0]["statistics"];
  EXPECT_TRUE(statistics["open"]);
  EXPECT_EQ(statistics["games"], kGames);
  EXPECT_EQ(statistics["won"], won);
  EXPECT_EQ(statistics["lost"], lost);
  EXPECT_EQ(statistics["drawn"], drawn);
  EXPECT_EQ(won + lost + drawn, 3 * kGames);
  EXPECT_EQ(statistics["net"], net);
  EXPECT_EQ(statistics["biggestWin"], biggest_win);
  EXPECT_EQ(statistics["biggestLoss"], biggest_loss);
  EXPECT_EQ(statistics["booms"], booms);
  EXPECT_EQ(statistics["bestSplits"], best);
  EXPECT_EQ(statistics["hinted"], kGames);
  const json& plot = statistics["plot"];
  EXPECT_EQ(plot["money"], json(money)) << "the money before the first game and after each";
  EXPECT_EQ(plot["numbers"], json({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The whole run was played at one stake.
  EXPECT_EQ(plot["stakeChanges"], json::array());
  // The plot's range may reach beyond the money, so only its covering of the lowest and highest
  // values is checked.
  EXPECT_LE(plot["low"].get<long>(), *std::min_element(money.begin(), money.end()));
  EXPECT_GE(plot["high"].get<long>(), *std::max_element(money.begin(), money.end()));

  const json& rows = dumps[1]["history"]["rows"];
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kGames));
  for (int r = 0; r < kGames; ++r) {
    const int g = kGames - 1 - r;  // the newest first
    EXPECT_EQ(rows[r]["number"], g + 1);
    EXPECT_EQ(rows[r]["result"], testing_support::Winnings(ResultDump(g)));
    EXPECT_EQ(rows[r]["stake"], 100);
    const json* shown =
        testing_support::FindElement(dumps[1]["elements"], "history_row" + std::to_string(r) + "_result");
    ASSERT_NE(shown, nullptr);
    // The text on the screen is checked against the row's own number, which was compared with the
    // game above.
    EXPECT_EQ(shown->value("text", ""), util::SignedRielText(rows[r]["result"].get<long>()));
  }

  // The fourth row is game 7, shown as its table ended.
  const json& past = dumps[2];
  // Rows count from 0 with the newest first, so history_row3 is game 10 - 3 = 7, whose dumps are
  // at index 6.
  EXPECT_EQ(past["pastGame"]["number"], 7);
  const json& seats = ResultDump(6)["table"]["seats"];
  for (int s = 0; s < 4; ++s)
    for (const char* group : {"down", "up"})
      for (std::size_t i = 0; i < seats[s][group]["cards"].size(); ++i)
        EXPECT_EQ(SpriteOf(past, "past_seat" + std::to_string(s) + "_" + group + std::to_string(i)),
                  seats[s][group]["cards"][i])
            << "seat " << s << " " << group << " " << i;
}

TEST_F(HistoryRunTest, TheReplayCommandDealsAKeptGameFromAnyScreen) {
  // The seed differs from the fixture's, so the deal can match only if it comes from the kept
  // game. The three bad commands report their errors and the run still ends with status 0.
  const testing_support::BinaryRun run = testing_support::RunFivecard(
      folder_, "--seed 5", "wait 0.5\nreplay 4\nwait 0.2\ndump\nreplay 99\nreplay x\nreplay\nquit\n",
      {"error: replay: no game 99 is kept", "error: replay: 'x' is not a game's number",
       "error: replay: usage: replay N"});
  ASSERT_EQ(run.status, 0);
  const std::vector<json> dumps = run.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["screen"], "GamePlay");
  EXPECT_EQ(DealOf(dumps[0]), DealOf(DealDump(3)));
}

}  // namespace
