/*
 * Checks the places where the money and the kept games could part: a table opened straight from
 * the command line, money at its bounds, rows changed with SQL, and a store that is damaged or too
 * new. The tests prepare a store directly, with Play or with SQL, and then let the program play or
 * export from the same folder. What comes out is compared as CSV fields, dumps and file listings.
 * A store is closed again before the program opens it, and the tests keep to that order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runner/StoreSetup.h"
#include "store/GameHistory.h"
#include "support/BinaryRun.h"
#include "support/ExportedGames.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

// The money and the record of games agree, whatever the road to the table,
// the money's floor and cap, or a row edited by hand.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::ExportedGame;
using testing_support::Field;
using testing_support::TempFolder;

// Ends with a single dump, at the results, and with a newline, so it can be put after other
// commands. Tests that use it count on that one dump.
constexpr const char* kPlayOneGame =
    "wait 0.1\ntap seat0_down0\ntap seat0_down1\ntap seat1\ntap seat2\ntap seat3\nwait 1.3\ndump\n";

// Settles game `game` against each opponent in turn for `waters`, as the
// table does, in the store of `folder`/data.
void Play(const TempFolder& folder, int stake, const std::vector<int>& waters) {
  // Stays open over all the settlements of the game and closes on return, before the caller runs
  // the program.
  store::OpenedStore opened = runner::OpenGameStore(folder / "data");
  store::GameRecord game;
  game.playedAt = 1'700'000'000;
  game.stake = stake;
  for (std::size_t o = 0; o < waters.size(); ++o) {
    game.waters[o] = waters[o];
    // The same record goes into each call with the waters known so far, and o names the opponent
    // being settled. The product is made in 64 bits because waters times stake can pass an int.
    opened.store->Settle("Money", std::int64_t{waters[o]} * stake, 1000, 0, INT_MAX, game, o);
  }
}

TEST(LedgerTest, ATableNamedOnTheCommandLineDealsOnlyAStakeTheMoneyCouldChoose) {
  struct Case {
    const char* name;
    int money;
    bool deals;
  };
  // Level 5 is 50,000៛ a water: its button asks for 400,000៛.
  for (const Case& c : {Case{"too little money", 1'000, false}, Case{"one riel short", 399'999, false},
                        Case{"just enough", 400'000, true}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    {
      // The inner block closes the store before the program opens the same folder.
      store::OpenedStore opened = runner::OpenGameStore(folder / "data");
      opened.store->SetInt("Money", c.money);
      // No stake is given on the command line below, so the table has to take this saved level.
      opened.store->SetInt("MoneyPlay", 5);
    }
    const testing_support::BinaryRun run =
        testing_support::RunFivecard(folder, "--seed 5 --screen GamePlay", c.deals ? kPlayOneGame : "wait 0.5\ndump\n");
    ASSERT_EQ(run.status, 0);
    const std::vector<json> dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    // The same in all three cases: the target follows from the saved level, whether or not the
    // money reaches it.
    EXPECT_EQ(dumps[0]["money_target"], 400'000);
    EXPECT_EQ(dumps[0]["screen"], c.deals ? "GamePlay" : "Menu");
    const std::vector<ExportedGame> games = testing_support::ExportGames(folder);
    // Fatal, because the checks below read the first game.
    ASSERT_EQ(games.size(), c.deals ? 1u : 0u);
    if (!c.deals) {
      EXPECT_EQ(dumps[0]["store"]["Money"], c.money) << "nothing moved";
      continue;
    }
    // No more than the game won, and every riel that moved is in the row.
    const long won = testing_support::Winnings(dumps[0]);
    EXPECT_LE(Field(games[0], "money_after"), Field(games[0], "money_before") + won);
    EXPECT_EQ(Field(games[0], "money_after") - Field(games[0], "money_before"), Field(games[0], "moved"));
    EXPECT_EQ(Field(games[0], "stake"), 50'000);
  }
}

TEST(LedgerTest, AtTheCapAndAtTheFloorEveryRowSaysWhatMoved) {
  struct Case {
    const char* name;
    int start;
    std::vector<int> waters;       // at 100៛ a water
    std::vector<long long> moved;  // what each settlement can move
  };
  // Money stays between 0 and INT_MAX, so a settlement can move less than waters times stake. From
  // 300, -2 waters move -200 and leave 100; -4 would take 400 but move only -100; +1 then moves
  // 100. At the cap the first +200 moves nothing, and after -400 there is room for all of the last
  // 200.
  const std::vector<Case> cases = {
      {"at the cap", INT_MAX, {2, -4, 2}, {0, -400, 200}},
      {"down to the floor", 300, {-2, -4, 1}, {-200, -100, 100}},
      {"from the floor", 0, {-1, 3, -5}, {0, 300, -300}},
      {"clear of both", 5'000, {1, -2, 3}, {100, -200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    runner::OpenGameStore(folder / "data").store->SetInt("Money", c.start);
    Play(folder, 100, c.waters);
    // The second game starts from other money, so its single moves can differ from the table: from
    // 100, the first -2 waters move only -100. For it just the sums are checked.
    Play(folder, 100, c.waters);  // and again from where the first left it
    const std::vector<ExportedGame> games = testing_support::ExportGames(folder);
    ASSERT_EQ(games.size(), 2u);
    const ExportedGame& first = games[0];
    for (std::size_t o = 0; o < c.moved.size(); ++o)
      EXPECT_EQ(Field(first, "opponent" + std::to_string(o + 1) + "_moved"), c.moved[o]) << "opponent " << o + 1;
    for (const ExportedGame& game : games) {
      const long long moved = Field(game, "moved");
      // The two equalities hold the row together: the change of the money is the total moved, and
      // that total is the sum of the three settlements.
      EXPECT_EQ(Field(game, "money_after") - Field(game, "money_before"), moved);
      EXPECT_EQ(Field(game, "opponent1_moved") + Field(game, "opponent2_moved") + Field(game, "opponent3_moved"),
                moved);
    }
    EXPECT_EQ(Field(games[0], "money_before"), c.start);
    // The last row must end at the money in the store. The default of -1 lies below the floor, so
    // a missing value cannot pass for real money.
    EXPECT_EQ(Field(games[1], "money_after"), runner::OpenGameStore(folder / "data").store->GetInt("Money", -1));
  }
}

TEST(LedgerTest, AKeptGameWhoseWatersPassTheIntRangeIsSummedExactlyOrLeftOut) {
  TempFolder folder;
  runner::OpenGameStore(folder / "data").store->SetInt("Money", 50'000);
  // Both games are settled normally first, each moving 3 * 100 = 300; the edits below change what
  // was recorded, not the money.
  Play(folder, 100, {1, 1, 1});
  Play(folder, 100, {1, 1, 1});
  const std::string store = runner::StoreFilePath(folder / "data");
  // Edited by hand: the first adds up past an int, the second past 64 bits.
  testing_support::ExecSql(store, "UPDATE games SET waters1 = 2147483647, waters2 = 2 WHERE number = 1");
  // Each product is 2147483647 squared, about 4.6e18. Two of them still fit in a signed 64-bit
  // integer, whose limit is about 9.2e18; the third takes the sum past it.
  testing_support::ExecSql(store,
                           "UPDATE games SET stake = 2147483647, waters1 = 2147483647, waters2 = 2147483647,"
                           " waters3 = 2147483647, moved1 = NULL, moved2 = NULL, moved3 = NULL WHERE number = 2");

  const std::string csv = folder / "games.csv";
  const testing_support::BinaryRun run = testing_support::RunFivecard(folder, "--export-history '" + csv + "'", "");
  // Leaving a row out is not a failure of the export: it names the game among the errors and ends
  // with status 0.
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::vector<std::string>{"wrote 1 games to " + csv});
  ASSERT_EQ(run.err.size(), 1u) << "the row left out is named";
  EXPECT_NE(run.err[0].find("game 2 cannot be read"), std::string::npos) << run.err[0];
  const json rows = testing_support::ReadCsvWithPython(csv);
  ASSERT_EQ(rows.size(), 2u);
  ExportedGame game;
  // Pairs each header cell with the cell below it, so the values can be read by column name.
  for (std::size_t c = 0; c < rows[0].size(); ++c) game[rows[0][c]] = rows[1][c];
  // 2147483647 + 2 + 1, the last being the third opponent's water, which was not edited. Times the
  // stake of 100 it gives the result below.
  EXPECT_EQ(game["net_waters"], "2147483650");
  EXPECT_EQ(game["result"], "214748365000");
  EXPECT_EQ(game["moved"], "300") << "what the settlements moved is what was kept";
  // script.txt and stderr.txt come from running the program through the test support, not from the
  // export.
  EXPECT_EQ(testing_support::FolderNames(folder.path()),
            (std::vector<std::string>{"data", "games.csv", "script.txt", "stderr.txt"}))
      << "no new file is left beside the export";
}

TEST(LedgerTest, TheExportRefusesTheStoresSideFilesAndCleansWhatAKilledExportLeft) {
  TempFolder folder;
  runner::OpenGameStore(folder / "data").store->SetInt("Money", 4'321);
  const std::string store = runner::StoreFilePath(folder / "data");
  // The first three are the names SQLite gives the files it keeps beside a database; the last is
  // the store's own copy of its values.
  for (const std::string& side : {store + "-wal", store + "-shm", store + "-journal", store + ".values"}) {
    SCOPED_TRACE(side);
    // Not all of these need exist at this point, so the check is that the refusal changes nothing,
    // not that the file is there.
    const bool there = fs::exists(side);
    const testing_support::BinaryRun run =
        testing_support::RunFivecard(folder, "--export-history '" + side + "'", "", {"is the game's own saved data"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(fs::exists(side), there) << "nothing is written in its place";
  }
  // What a run killed while writing left: its process is gone.
  testing_support::WriteText(folder / ".games.csv.999999999.part", "half a file");
  // The number in the leftover's name is above 4194304, the highest process number Linux hands
  // out, so it cannot belong to a running process.
  const testing_support::BinaryRun run =
      testing_support::RunFivecard(folder, "--export-history '" + (folder / "games.csv") + "'", "");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(testing_support::FolderNames(folder.path()),
            (std::vector<std::string>{"data", "games.csv", "script.txt", "stderr.txt"}));
}

// The note's two stores: a store cut short, its values' page whole, and a
// store of a later version; the program keeps the money of both.
TEST(LedgerTest, ATruncatedStoreAndANewerStoreKeepTheirMoney) {
  for (const bool newer : {false, true}) {
    SCOPED_TRACE(newer ? "a later version's store" : "a store cut to three quarters");
    TempFolder folder;
    const std::string store = runner::StoreFilePath(folder / "data");
    runner::OpenGameStore(folder / "data").store->SetInt("Money", 123'456);
    // SQLite keeps the schema on page 1. The cut below removes the end of the file, so the money
    // can be salvaged only while its table sits near the front, on page 2.
    ASSERT_EQ(testing_support::QuerySql(store, "SELECT rootpage FROM sqlite_schema WHERE name = 'ints'"), "2");
    fs::remove(store + ".values");  // the salvage, not the copy, gives the money back
    // user_version is a number SQLite keeps in the file for the program's own use, and here it
    // marks the store as a later version's.
    if (newer) testing_support::ExecSql(store, "PRAGMA user_version = 2");
    else fs::resize_file(store, fs::file_size(store) * 3 / 4);
    // Read after the change and before the program runs, to compare with the file afterwards.
    const std::string bytes = testing_support::ReadText(store);

    // The first dump shows the money as the program opened the store, the second the money after
    // one game at the lowest stake button.
    const testing_support::BinaryRun run = testing_support::RunFivecard(
        folder, "--seed 3", "dump\ntap button_play\nwait 0.5\ntap stake0\nwait 0.5\n" + std::string(kPlayOneGame));
    ASSERT_EQ(run.status, 0);
    const std::vector<json> dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["store"].value("Money", -1), 123'456);
    EXPECT_EQ(dumps[1]["screen"], "GamePlay") << "the game plays";
    EXPECT_EQ(dumps[1]["store"].value("Money", -1), 123'456 + testing_support::Winnings(dumps[1]));
    for (const json& dump : dumps) {
      // The default is null, so a dump without the key fails in both rounds instead of passing for
      // false.
      EXPECT_EQ(dump.value("save_warning", json()), newer);
      const json* mark = testing_support::FindElement(dump["elements"], "save_warning");
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ((*mark)["active"], newer) << dump["screen"];
    }
    if (newer) {
      // The game was played on the money of this store, but neither its file nor a new one beside
      // it takes the result.
      EXPECT_EQ(testing_support::ReadText(store), bytes) << "byte for byte";
      EXPECT_EQ(testing_support::FolderNames(folder / "data"), std::vector<std::string>{"store.db"});
    } else {
      // The defaults differ, -1 and -2, so that two missing values do not compare as equal.
      EXPECT_EQ(runner::OpenGameStore(folder / "data").store->GetInt("Money", -1), dumps[1]["store"].value("Money", -2))
          << "saved in the fresh store";
    }
  }
}

}  // namespace
