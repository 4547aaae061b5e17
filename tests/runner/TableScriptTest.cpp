/*
 * Plays whole games through the real program, from deals to payouts, and checks the JSON dumps it
 * prints. RunGame runs one script in a given data folder and returns its dumps, which the tests
 * address by position, so every script and the indexes used after it must change together. Short
 * and Group turn cards and scored groups into compact text for the table of fixed deals. The
 * longer tests carry money from one dump to the next and compare its change with the results
 * shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runner/StoreSetup.h"
#include "support/BinaryRun.h"

namespace {

using nlohmann::json;

// Runs the real binary headless with `script`; returns its dumps.
std::vector<json> RunGame(const testing_support::TempFolder& data, const std::string& options,
                          const std::string& script) {
  // A fatal assertion is not possible in a function that returns a value, so a failed run still
  // hands back its dumps; callers assert on their number before indexing.
  const testing_support::BinaryRun run = testing_support::RunFivecard(data, options, script);
  EXPECT_EQ(run.status, 0) << options;
  return run.dumps();
}

TEST(TableScriptTest, ASeedDealsTheSameGameEveryRun) {
  const std::string script = "wait 0.1\ndump\nquit\n";
  // A folder for each run, so that nothing stored by one can affect another and the seed is the
  // only difference.
  testing_support::TempFolder a, b, c;
  const std::vector<json> first = RunGame(a, "--screen GamePlay --seed 41 --stake 0", script);
  const std::vector<json> again = RunGame(b, "--screen GamePlay --seed 41 --stake 0", script);
  const std::vector<json> other = RunGame(c, "--screen GamePlay --seed 42 --stake 0", script);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(again.size(), 1u);
  ASSERT_EQ(other.size(), 1u);
  const json& seats = first[0]["table"]["seats"];
  ASSERT_EQ(seats.size(), 4u);
  EXPECT_EQ(seats[0]["hand"].size(), 5u);
  // Compares the seats whole, the opponents' groups included, not just the player's hand.
  EXPECT_EQ(seats, again[0]["table"]["seats"]);
  EXPECT_NE(seats, other[0]["table"]["seats"]);
}

// "11H" for card_11_HEART.
std::string Short(const json& cards) {
  // One letter is enough for the suit, as PEN, BELL, TILES and HEART start differently.
  std::string out;
  for (const json& card : cards) {
    const std::string name = card.get<std::string>();  // card_<value>_<SUIT>
    const std::size_t cut = name.rfind('_');
    out += (out.empty() ? "" : " ") + name.substr(5, cut - 5) + name.substr(cut + 1, 1);
  }
  return out;
}

// Gives cards, type and waters in one line, such as "9B 11B NUM_9 3": 9 + 0 points, and 3 waters
// for two cards of one suit.
std::string Group(const json& group) {
  return Short(group["cards"]) + " " + group["cardScoreType"].get<std::string>() + " " +
         std::to_string(group["waters"].get<int>());
}

// The first deal of a seed is the same on every machine and with every
// standard library: card by card, and the opponents' groups.
TEST(TableScriptTest, TheFirstDealOfASeedIsFixed) {
  struct Case {
    int seed;
    std::array<const char*, 4> hands;     // seats 0 to 3, in dealing order
    std::array<const char*, 3> opponents;  // seats 1 to 3: down / up
  };
  // Each opponent's five cards appear again as three down and two up. For seed 1, seat 1 puts 4, 7
  // and 8 down, which make 19 and so NUM_9, and 11 and 8 up, where the 11 counts nothing: NUM_8.
  const Case cases[] = {
      {1,
       {"11H 9T 9B 4B 7H", "4T 7B 11P 8P 8T", "7T 6T 1B 2T 5H", "13H 10T 9P 13B 6H"},
       {"4T 7B 8P NUM_9 1 / 11P 8T NUM_8 1", "6T 1B 2T NUM_9 1 / 7T 5H NUM_2 1", "13H 10T 9P NUM_9 1 / 13B 6H NUM_6 1"}},
      {2,
       {"8H 13P 6B 7B 10P", "11H 9H 8B 12T 5H", "10B 1T 1P 3P 4H", "4B 9B 12B 5P 11B"},
       {"11H 9H 12T NUM_9 1 / 8B 5H NUM_3 1", "1T 3P 4H NUM_8 1 / 10B 1P NUM_1 1", "4B 12B 5P NUM_9 1 / 9B 11B NUM_9 3"}},
      {3,
       {"2B 9B 7B 2H 12P", "2T 5B 2P 7H 6T", "6P 6B 8H 10T 10P", "13T 7P 8B 11H 10B"},
       {"2T 5B 2P NUM_9 1 / 7H 6T NUM_3 1", "8H 10T 10P NUM_8 1 / 6P 6B NUM_2 1", "13T 8B 11H NUM_8 1 / 7P 10B NUM_7 1"}},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder data;
    const std::vector<json> dumps =
        RunGame(data, "--screen GamePlay --seed " + std::to_string(c.seed), "wait 0.1\ndump\nquit\n");
    ASSERT_EQ(dumps.size(), 1u) << "seed " << c.seed;
    const json& seats = dumps[0]["table"]["seats"];
    ASSERT_EQ(seats.size(), 4u);
    for (std::size_t s = 0; s < 4; ++s) EXPECT_EQ(Short(seats[s]["hand"]), c.hands[s]) << "seed " << c.seed << " seat " << s;
    // Starts at 1 because seat 0 is the player, whose cards are not yet arranged; opponents is
    // therefore indexed by s - 1.
    for (std::size_t s = 1; s < 4; ++s)
      EXPECT_EQ(Group(seats[s]["down"]) + " / " + Group(seats[s]["up"]), c.opponents[s - 1])
          << "seed " << c.seed << " seat " << s;
  }
}

TEST(TableScriptTest, TenGamesInARowPayExactlyWhatTheResultsSay) {
  testing_support::TempFolder data;
  constexpr int kStart = 50'000;
  runner::OpenGameStore(data / "data").store->SetInt("Money", kStart);

  // Each game: two cards up (whatever the arrangement), the three opponents
  // opened, the results read, the interstitial closed after every other game
  // (the one loaded at the start shows after the first, the one asked for
  // then after the third), play again.
  std::string script = "wait 0.1\ndump\n";
  for (int game = 0; game < 10; ++game)
    script += std::string("tap seat0_down0\ntap seat0_down1\ntap seat1\ntap seat2\ntap seat3\nwait 1.3\ndump\n") +
              (game % 2 == 0 ? "tap AdInterstitialClose\nwait 0.2\n" : "") + "tap button_play_again\nwait 0.5\ndump\n";
  script += "quit\n";
  const std::vector<json> dumps = RunGame(data, "--screen GamePlay --seed 2026 --stake 0", script);
  // One dump of the first deal and two for each game: 1 + 2 * 10 = 21. Dump 2g shows game g dealt,
  // dump 2g + 1 shows it settled, and the last one is the deal of an eleventh game.
  ASSERT_EQ(dumps.size(), 21u);

  std::vector<json> hands;
  // A missing Money reads as -1 and fails the comparison below instead of throwing.
  long money = dumps[0]["store"].value("Money", -1);
  EXPECT_EQ(money, kStart);
  for (int game = 0; game < 10; ++game) {
    const json& before = dumps[static_cast<std::size_t>(2 * game)];
    const json& end = dumps[static_cast<std::size_t>(2 * game + 1)];
    // Play again must have cleared the previous game's results.
    EXPECT_EQ(before["table"]["results"].size(), 0u) << "game " << game;
    hands.push_back(before["table"]["seats"][0]["hand"]);
    const json& results = end["table"]["results"];
    ASSERT_EQ(results.size(), 3u) << "game " << game;
    long won = 0;
    for (const auto& [id, result] : results.items()) {
      EXPECT_EQ(result["moneyPerWater"], 100) << "game " << game;
      won += result["water"].get<long>() * result["moneyPerWater"].get<long>();
    }
    const long after = end["store"]["Money"].get<long>();
    EXPECT_EQ(after, money + won) << "game " << game;
    // The next game is measured from here, so money that moved between two games would show up as
    // a wrong payout.
    money = after;
  }
  EXPECT_EQ(dumps.back()["screen"], "GamePlay");
  EXPECT_NE(hands[0], hands[1]) << "every game is dealt anew";
}

TEST(TableScriptTest, FromTheMenuThroughAGameAndBack) {
  testing_support::TempFolder data;
  // Takes other cards and opens the opponents in another order than the ten games do, so neither
  // is tied to one sequence.
  const std::string script =
      "wait 0.5\ntap button_play\nwait 0.4\ntap stake0\nwait 0.1\ndump\n"
      "tap seat0_down2\ntap seat0_down4\ntap seat3\ntap seat1\ntap seat2\nwait 1.3\ndump\n"
      "tap AdInterstitialClose\nwait 0.2\ntap button_results_back\nwait 0.4\ndump\nquit\n";
  const std::vector<json> dumps = RunGame(data, "--seed 9", script);
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["screen"], "GamePlay");
  // The stake tapped in the menu is the one stored for the table.
  EXPECT_EQ(dumps[0]["store"]["MoneyPlay"], 0);
  ASSERT_EQ(dumps[1]["table"]["results"].size(), 3u);
  long won = 0;
  for (const auto& [id, result] : dumps[1]["table"]["results"].items()) won += result["water"].get<long>() * 100;
  EXPECT_EQ(dumps[2]["screen"], "Menu");
  // A new folder starts with 1000, and money stops at zero: with -12 waters in all, 1000 - 1200
  // would be -200 and 0 is kept. The 0L matches the type of won, as std::max needs both arguments
  // alike.
  EXPECT_EQ(dumps[2]["store"]["Money"], std::max(0L, 1000 + won));
}

}  // namespace
