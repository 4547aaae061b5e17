/*
 * Checks the record of games that the store keeps in the same SQLite file as the values. A test
 * builds a GameRecord, settles it one opponent at a time through Settle or Play, and reads it back
 * as single games, lines or totals. While the store is recording, a settlement changes the money
 * and the record together and writes the game's number and money into the GameRecord passed in, so
 * one object must go through all the settlements of its game. Several later tests spoil the tables
 * with plain SQL, and there the money must come through even where the record cannot.
 */
#include "store/GameHistory.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/CardCode.h"
#include "store/OpenStoreFile.h"
#include "store/PersistentStore.h"
#include "store/SqliteStore.h"
#include "support/SimulatedDisk.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

namespace {

using testing_support::ExecSql;
using testing_support::QuerySql;
using testing_support::TempFolder;

std::vector<rules::Card> Cards(const std::string& codes) { return rules::ParseCardCodes(codes).value(); }

// A game as the table would give it before its first settlement.
store::GameRecord NewGame(int stake) {
  // The number stays at its default of 0 until a settlement is recorded. No waters are set, which
  // means that no opponent is opened yet.
  store::GameRecord r;
  r.playedAt = 1'700'000'000;
  r.stake = stake;
  r.seed = 0xfedcba9876543210ull;  // past the largest signed value: kept as all 64 bits
  r.deck = Cards("1P 2P 3P 4P 5P 6P 7P 8P 9P 10P 11P 12P 13P 1B 2B 3B 4B 5B 6B 7B 8B 9B 10B 11B 12B 13B");
  r.deal = Cards("6P 7T 5P 4P 1P 13H 2B 9T 3H 11P 12P 4B 10T 8P 8B 2T 4H 6H 7B 9P");
  r.player = {Cards("6P 7T 4P"), Cards("5P 1P")};
  r.opponents = {store::GameRecord::Groups{Cards("7T 13H 12P"), Cards("9T 8P")},
                 store::GameRecord::Groups{Cards("2B 4B 2T"), Cards("10T 4H")},
                 store::GameRecord::Groups{Cards("9T 3H 6H"), Cards("8B 7B")}};
  return r;
}

// Settles the opponent `seat` (1 to 3) of `game` for `waters`, as the table would.
int Settle(store::GameHistory& history, store::GameRecord& game, int seat, int waters) {
  // Seats 1 to 3 become indexes 0 to 2. The waters go into the record before the call, so that
  // what is saved agrees with the money moved. That is waters times stake, worked out in 64 bits:
  // 3 at a stake of 100 adds 300.
  game.waters[static_cast<std::size_t>(seat - 1)] = waters;
  return history.Settle("Money", std::int64_t{waters} * game.stake, 1000, 0, INT_MAX, game,
                        static_cast<std::size_t>(seat - 1));
}

TEST(GameHistoryTest, AGameIsKeptWithEverySettlementAndTheMoneyAroundIt) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  store::GameRecord game = NewGame(100);
  {
    store::SqliteStore store(path);
    store.SetInt("Money", 5000);
    EXPECT_EQ(Settle(store, game, 2, 3), 5300);
    EXPECT_EQ(game.number, 1);
    EXPECT_EQ(game.moneyBefore, 5000);
    EXPECT_EQ(game.moneyAfter, 5300);
    EXPECT_EQ(Settle(store, game, 1, -1), 5200);
    EXPECT_EQ(game.number, 1) << "the same game again";
    EXPECT_EQ(game.moneyBefore, 5000) << "still the money before its first settlement";
    EXPECT_EQ(game.moneyAfter, 5200);
    game.bestUp = Cards("5P 1P");
    game.expectedChosen = game.expectedBest = 1.1479;
    store.SaveHint(game);

    store::GameRecord next = NewGame(500);
    EXPECT_EQ(Settle(store, next, 3, 0), 5200);
    EXPECT_EQ(next.number, 2);
  }
  store::SqliteStore again(path);
  EXPECT_EQ(again.GetInt("Money", 0), 5200);
  EXPECT_EQ(again.Game(1), game) << "read back whole, the seed's 64 bits, the hint and the unopened seat included";
  EXPECT_EQ(again.Game(3), std::nullopt);
  const std::vector<store::GameLine> lines = again.Newest(10);
  ASSERT_EQ(lines.size(), 2u);
  // A line gives the number, the time, the stake, the result and the money before and after. Game
  // 1 below has 300 - 100 = 200, from 5000 to 5200.
  EXPECT_EQ(lines[0], (store::GameLine{2, 1'700'000'000, 500, 0, 5200, 5200})) << "the newest first";
  EXPECT_EQ(lines[1], (store::GameLine{1, 1'700'000'000, 100, 200, 5000, 5200}));
  std::vector<std::int64_t> numbers;
  again.ForEachGame([&](const store::GameRecord& r) { numbers.push_back(r.number); });
  EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 2})) << "the oldest first";
}

// Plays `games` into `history`: each a stake, the three waters (0 for an
// opponent not opened), a boom, and the hint's chosen and best expectations.
struct Played {
  int stake;
  // No value leaves the opponent unopened and unsettled, while 0 is a settled draw and is counted
  // as one.
  std::optional<int> waters[3];
  bool boom;
  std::optional<double> chosen, best;
};

void Play(store::GameHistory& history, const std::vector<Played>& games) {
  for (const Played& p : games) {
    // Each entry gets a fresh record and so becomes a new game. The hint is set before the
    // settlements and is saved with them, without a call to SaveHint.
    store::GameRecord game = NewGame(p.stake);
    game.playerBoom = p.boom;
    game.expectedChosen = p.chosen;
    game.expectedBest = p.best;
    for (int seat = 1; seat <= 3; ++seat)
      if (const std::optional<int> w = p.waters[seat - 1]) Settle(history, game, seat, *w);
  }
}

const std::vector<Played> kGames = {
    {100, {2, -1, 0}, false, 0.5, 0.5},                   // +100: won, lost, drawn; the best split
    {1000, {-3, -3, -13}, false, -0.2, 0.4},              // -19000, the biggest loss
    {500, {5, 6, std::nullopt}, true, 2.0, 2.0},          // +5500 with a boom, one opponent not opened
    {100, {1, 1, 1}, false, std::nullopt, std::nullopt},  // +300, no hint known
    {5000, {2, 0, 1}, true, 0.1, 0.3},                    // +15000, the biggest win
};

TEST(GameHistoryTest, TotalsAddUpResultsBoomsAndBestSplits) {
  TempFolder folder;
  store::SqliteStore store(folder / "store.db");
  store.SetInt("Money", 1'000'000);
  EXPECT_EQ(store.Totals(), store::HistoryTotals{}) << "nothing played";
  Play(store, kGames);
  const store::HistoryTotals totals = store.Totals();
  EXPECT_EQ(totals.games, 5);
  // Opponents are counted here, not games: 14 of the 15 seats were opened, which makes 8 + 4 + 2.
  EXPECT_EQ(totals.won, 8);
  EXPECT_EQ(totals.lost, 4);
  EXPECT_EQ(totals.drawn, 2);
  EXPECT_EQ(totals.net, 100 - 19000 + 5500 + 300 + 15000);
  EXPECT_EQ(totals.biggestWin, 15000);
  EXPECT_EQ(totals.biggestLoss, -19000);
  EXPECT_EQ(totals.booms, 2);
  // Game 4 has no hint, which leaves 4 of the 5. The best split counts as chosen where the two
  // expectations are equal, in games 1 and 3.
  EXPECT_EQ(totals.hinted, 4);
  EXPECT_EQ(totals.bestChosen, 2);
  EXPECT_EQ(store.GetInt("Money", 0), 1'000'000 + totals.net);
}

TEST(GameHistoryTest, OnlyTheNewestGamesAreKeptWholeAndTheOlderAreFoldedIntoTheTotals) {
  TempFolder folder;
  store::SqliteStore all(folder / "all.db");
  store::SqliteStore capped(folder / "capped.db");
  // With a cap of 2, games 1 to 3 go into the totals and lose their rows, so just 4 and 5 can
  // still be read one by one. The next number is 6 all the same, so it cannot be taken from the
  // count of rows.
  capped.set_history_cap(2);
  for (store::SqliteStore* store : {&all, &capped}) {
    store->SetInt("Money", 1'000'000);
    Play(*store, kGames);
  }
  EXPECT_EQ(capped.Totals(), all.Totals()) << "the folded games still count";
  const std::vector<store::GameLine> kept = capped.Newest(10);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].number, 5);
  EXPECT_EQ(kept[1].number, 4);
  EXPECT_EQ(capped.Game(3), std::nullopt);
  store::GameRecord next = NewGame(100);
  Settle(capped, next, 1, 1);
  EXPECT_EQ(next.number, 6) << "a number is never given twice";
}

std::vector<std::int64_t> KeptNumbers(const store::SqliteStore& store) {
  std::vector<std::int64_t> numbers;
  for (const store::GameLine& line : store.Newest(10)) numbers.push_back(line.number);
  return numbers;
}

// The store keeps its count of games between folds; another copy writing to
// the file, or a transaction rolled back, must not leave it wrong.
TEST(GameHistoryTest, TheNewestGamesAreKeptWhenAnotherCopyWritesOrASaveFails) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  testing_support::SimulatedDisk disk;
  // Two stores on one file stand for two running copies of the program, each with a count of its
  // own that the other's writes make stale.
  store::SqliteStore one(path);
  store::SqliteStore other(path);
  for (store::SqliteStore* store : {&one, &other}) store->set_history_cap(2);
  one.SetInt("Money", 1'000'000);

  Play(one, {kGames[0]});
  disk.SetFull(true);
  store::GameRecord lost = NewGame(100);
  // A bare SqliteStore throws when the disk is full. The game is undone with its number, so the
  // next one saved is number 2 and no gap is left.
  EXPECT_ANY_THROW(Settle(one, lost, 1, 1));
  disk.SetFull(false);
  Play(one, {kGames[1]});
  EXPECT_EQ(KeptNumbers(one), (std::vector<std::int64_t>{2, 1})) << "the failed game was never there";

  // Room for one more, so that the other copy adds a game without folding.
  for (store::SqliteStore* store : {&one, &other}) store->set_history_cap(3);
  Play(other, {kGames[2]});
  // This store last knew of 2 games, yet the file now holds 3. Counting on from 2 it would reach
  // 3, the cap, and fold nothing; it has to see 4 games and fold the first, which leaves 4, 3 and
  // 2.
  Play(one, {kGames[3]});
  EXPECT_EQ(KeptNumbers(one), (std::vector<std::int64_t>{4, 3, 2})) << "the other copy's game counts";
  Play(other, {kGames[4]});
  EXPECT_EQ(KeptNumbers(other), (std::vector<std::int64_t>{5, 4, 3}));

  // The same five games in a single store with no cap set give the figures to compare with. A game
  // folded twice, or dropped between the two copies, would change the sums.
  store::SqliteStore all(folder / "all.db");
  all.SetInt("Money", 1'000'000);
  Play(all, {kGames[0], kGames[1], kGames[2], kGames[3], kGames[4]});
  EXPECT_EQ(one.Totals(), all.Totals()) << "every game folded once";
}

// The values' table as the version before the record of games made it.
void MakeStoreOfTheVersionBefore(const std::string& path, int money) {
  // Makes the values' table alone, with none for the games, so opening the file has to add those
  // while the application id and the version stay as they are set here.
  ExecSql(path,
          "PRAGMA journal_mode=WAL;"
          "CREATE TABLE ints (key TEXT PRIMARY KEY NOT NULL,"
          " value INTEGER NOT NULL CHECK (value BETWEEN -2147483648 AND 2147483647)) STRICT, WITHOUT ROWID;"
          "PRAGMA application_id=1178817619; PRAGMA user_version=1;"
          "INSERT INTO ints VALUES ('Money', " +
              std::to_string(money) + "), ('IsSound', 0);");
}

TEST(GameHistoryTest, AStoreFromTheVersionBeforeOpensAsItWasAndStaysOneThatVersionOpens) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  MakeStoreOfTheVersionBefore(path, 4200);
  {
    store::OpenedStore opened = store::OpenStoreFile(path);
    // gtest evaluates what is streamed only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(opened.log_lines.empty()) << opened.log_lines.front();
    EXPECT_EQ(opened.store->All(), (std::map<std::string, int>{{"IsSound", 0}, {"Money", 4200}}));
    store::GameRecord game = NewGame(100);
    EXPECT_EQ(Settle(*opened.store.get(), game, 1, 2), 4400);
    EXPECT_EQ(game.number, 1);
  }
  // What the version before asks of a file before it takes it as its own:
  // its mark, its version, and the values' table it reads and writes.
  EXPECT_EQ(QuerySql(path, "PRAGMA application_id"), "1178817619");
  EXPECT_EQ(QuerySql(path, "PRAGMA user_version"), "1");
  EXPECT_EQ(QuerySql(path, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(QuerySql(path, "SELECT value FROM ints WHERE key = 'Money'"), "4400");
  ExecSql(
      path,
      "INSERT INTO ints (key, value) VALUES ('Money', 4500) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  EXPECT_EQ(store::SqliteStore(path).GetInt("Money", 0), 4500) << "and a value it writes is read";
}

TEST(GameHistoryTest, ARecordOfAnotherShapeIsMovedAsideWithinTheFileAndTheValuesKept) {
  // Each case spoils the games, the totals or the totals' row in another way. The store must begin
  // a new record in the same file, while the money goes on from 3000 + 100 to 3200.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"a column missing", "ALTER TABLE games DROP COLUMN best_up"},
      {"the totals missing", "DROP TABLE games_folded"},
      {"a totals row missing", "DELETE FROM games_folded"},
      {"a view in its place", "DROP TABLE games; CREATE VIEW games AS SELECT 1 AS number"},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    TempFolder folder;
    const std::string path = folder / "store.db";
    {
      store::SqliteStore store(path);
      store.SetInt("Money", 3000);
      Play(store, {kGames[0]});
    }
    ExecSql(path, damage);
    std::vector<std::string> lines;
    store::SqliteStore store(path);
    // The log is attached after the store has opened, so what was said while opening must be kept
    // and handed over now. The vector is declared before the store and so outlives the callback
    // that writes to it.
    store.AttachLog([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved it aside to games_broken_"), std::string::npos) << lines[0];
    EXPECT_EQ(store.GetInt("Money", 0), 3100);
    EXPECT_TRUE(store.recording());
    store::GameRecord game = NewGame(100);
    EXPECT_EQ(Settle(store, game, 1, 1), 3200);
    EXPECT_EQ(game.number, 1) << "a new record";
    const std::string aside =
        QuerySql(path, "SELECT name FROM sqlite_schema WHERE name LIKE 'games_broken_%' AND type = 'table'");
    if (std::string(name) == "a column missing") {
      EXPECT_EQ(QuerySql(path, "SELECT count(*) FROM \"" + aside + "\""), "1") << "the old rows are kept";
    }
  }
}

TEST(GameHistoryTest, ALaterVersionsRecordIsLeftAsItIsAndTheMoneyStillChanges) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  {
    store::SqliteStore store(path);
    store.SetInt("Money", 3000);
    Play(store, {kGames[0]});
  }
  ExecSql(path, "UPDATE games_folded SET version = 2");
  // Two runs show that the first leaves nothing the second would trip over: each logs its line,
  // and the money goes from 3100 to 3200 and then to 3300. The version raised above is the
  // record's own, apart from the file's user_version.
  for (int run = 0; run < 2; ++run) {
    std::vector<std::string> lines;
    store::SqliteStore store(path);
    store.AttachLog([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("later version"), std::string::npos) << lines[0];
    EXPECT_FALSE(store.recording());
    store::GameRecord game = NewGame(100);
    EXPECT_EQ(Settle(store, game, 1, 1), 3200 + run * 100);
    EXPECT_EQ(game.number, 0) << "not recorded";
  }
  EXPECT_EQ(QuerySql(path, "SELECT count(*) FROM games"), "1") << "its rows as they were";
  EXPECT_EQ(QuerySql(path, "SELECT version FROM games_folded"), "2");
}

TEST(GameHistoryTest, ARecordThatFailsDuringPlayLetsTheMoneyThrough) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  std::vector<std::string> lines;
  store::SqliteStore store(path);
  store.AttachLog([&](std::string_view line) { lines.emplace_back(line); });
  store.SetInt("Money", 3000);
  store::GameRecord game = NewGame(100);
  Settle(store, game, 1, 1);
  // The store is already open and recording, so the failure comes in the middle of a settlement.
  // The money must be saved all the same, 3100 + 400 = 3500, and a second store on the file reads
  // it back.
  ExecSql(path, "DROP TABLE games");  // taken away behind the running game's back
  EXPECT_EQ(Settle(store, game, 2, 4), 3500);
  EXPECT_EQ(store::SqliteStore(path).GetInt("Money", 0), 3500);
  EXPECT_FALSE(store.recording());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("the money is kept"), std::string::npos) << lines[0];
  EXPECT_EQ(store.Newest(10), std::vector<store::GameLine>{});
}

TEST(GameHistoryTest, AGameThatCannotBeReadIsLeftOutAndSaidOnce) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  {
    store::SqliteStore store(path);
    store.SetInt("Money", 3000);
    Play(store, {kGames[0], kGames[1], kGames[2]});
  }
  ExecSql(path, "UPDATE games SET deal = 'six of pens' WHERE number = 2");  // written by something else
  std::vector<std::string> lines;
  store::SqliteStore store(path);
  store.AttachLog([&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(store.Game(2), std::nullopt);
  std::vector<std::int64_t> numbers;
  store.ForEachGame([&](const store::GameRecord& g) { numbers.push_back(g.number); });
  EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 3}));
  // Both the single read and the walk through the games met the bad row, yet there is one line.
  ASSERT_EQ(lines.size(), 1u) << "said once";
  EXPECT_NE(lines[0].find("game 2 cannot be read (its deal"), std::string::npos) << lines[0];
  EXPECT_TRUE(store.recording()) << "the other games are kept as before";
}

TEST(GameHistoryTest, ADamagedRecordMovesTheFileAsideAndKeepsItsValues) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  {
    store::SqliteStore store(path);
    store.SetInt("Money", 1'000'000);
    store.SetInt("IsSound", 0);
    for (int i = 0; i < 40; ++i) Play(store, {kGames[static_cast<std::size_t>(i) % kGames.size()]});
  }
  // Garbage over a page of the record's table, none of the values'.
  const long page = std::stol(QuerySql(path, "PRAGMA page_size"));
  const long root = std::stol(QuerySql(path, "SELECT rootpage FROM sqlite_schema WHERE name = 'games'"));
  const std::string money = QuerySql(path, "SELECT value FROM ints WHERE key = 'Money'");
  // The garbage starts 8 bytes into the root page of the table and is 200 long. SQLite's pages
  // have at least 512 bytes, so it stays within that one page and the values' table is not
  // touched.
  testing_support::Overwrite(path, (root - 1) * page + 8, std::string(200, '\x5a'));
  const std::string damaged = testing_support::ReadText(path);

  store::OpenedStore opened = store::OpenStoreFile(path);
  ASSERT_EQ(opened.log_lines.size(), 1u);
  EXPECT_NE(opened.log_lines[0].find("kept its values"), std::string::npos) << opened.log_lines[0];
  EXPECT_EQ(opened.store->All(), (std::map<std::string, int>{{"IsSound", 0}, {"Money", std::stoi(money)}}));
  EXPECT_EQ(opened.store.get()->Totals().games, 0) << "the record starts anew";
  opened.store.reset();
  std::vector<std::string> names = testing_support::FolderNames(folder.path());
  std::erase_if(names, [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
  // The live file and the moved one are left. The second name is taken for the moved one, which
  // holds only while the names come sorted with store.db first.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(testing_support::ReadText(folder / names[1]), damaged) << "moved aside as it was found";
}

TEST(GameHistoryTest, ARecordFromBeforeTheMovesGainsTheirColumnsAndReadsItsResultAsMoved) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  {
    store::SqliteStore store(path);
    store.SetInt("Money", 5000);
    store::GameRecord game = NewGame(100);
    Settle(store, game, 1, 2);
    Settle(store, game, 2, -1);
  }
  // The tables as an older version made them, and a game it kept.
  ExecSql(path, "ALTER TABLE games DROP COLUMN moved1; ALTER TABLE games DROP COLUMN moved2;"
                " ALTER TABLE games DROP COLUMN moved3");
  {
    store::SqliteStore store(path);
    const store::GameRecord game = store.Game(1).value();
    // The dropped columns took the stored results with them, so these are worked out from waters
    // times stake: 2 x 100 = 200, -1 x 100 = -100, and none for the seat that was not opened.
    EXPECT_EQ(game.moved, (std::array<std::optional<std::int64_t>, 3>{200, -100, std::nullopt}));
    EXPECT_EQ(store.Totals().net, 100);
  }
  // An older copy goes on with the file: it names the columns it writes.
  EXPECT_EQ(QuerySql(path, "PRAGMA user_version"), "1");
  EXPECT_EQ(QuerySql(path, "SELECT version FROM games_folded"), "1");
  // The moved columns are not named here and so stay null, and the table gives the number itself.
  // Game 2 then reads as -3 x 500 = -1500 and 1 x 500 = 500, together -1000, and with game 1's 100
  // the net is -900.
  ExecSql(path,
          "INSERT INTO games (played_at, stake, seed, deck, deal, player_down, player_up, player_boom, down1, up1,"
          " waters1, down2, up2, waters2, down3, up3, waters3, money_before, money_after)"
          " SELECT played_at, 500, seed, deck, deal, player_down, player_up, 0, down1, up1, -3, down2, up2, NULL,"
          " down3, up3, 1, 5100, 4100 FROM games WHERE number = 1");
  store::SqliteStore store(path);
  const store::GameRecord older = store.Game(2).value();
  EXPECT_EQ(older.moved, (std::array<std::optional<std::int64_t>, 3>{-1500, std::nullopt, 500}));
  EXPECT_EQ(older.Moved(), -1000);
  EXPECT_EQ(store.Totals().net, -900);
}

TEST(GameHistoryTest, ARowWhoseSumsPass64BitsIsLeftOutOfEveryFigure) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  {
    store::SqliteStore store(path);
    store.SetInt("Money", 5000);
    for (int waters : {2, -1}) {
      store::GameRecord game = NewGame(100);
      Settle(store, game, 1, waters);
    }
  }
  // Edited by hand: three times the largest int, times the largest stake.
  ExecSql(path,
          "UPDATE games SET stake = 2147483647, waters1 = 2147483647, waters2 = 2147483647, waters3 = 2147483647,"
          " moved1 = NULL WHERE number = 2");
  // In the edited row one product of waters and stake is about 4.6e18. Even two of them fit in a
  // signed 64-bit sum, but three make about 13.8e18, past its limit of about 9.2e18. Clearing
  // moved1 means the result has to be worked out from the waters.
  store::SqliteStore store(path);
  std::vector<std::string> lines;
  store.AttachLog([&lines](std::string_view line) { lines.emplace_back(line); });
  const store::HistoryTotals totals = store.Totals();
  EXPECT_EQ(totals.games, 1);
  EXPECT_EQ(totals.net, 200);
  EXPECT_EQ(totals.biggestWin, 200);
  EXPECT_EQ(store.Game(2), std::nullopt);
  EXPECT_EQ(store.Newest(10).size(), 1u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("game 2 cannot be read"), std::string::npos) << lines[0];
  EXPECT_TRUE(store.recording()) << "the record goes on";
}

TEST(GameHistoryTest, GamesSettledOnAFullDiskAreSavedWithTheirMoneyOnceThereIsRoom) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  store::OpenStoreFile(path).store->SetInt("Money", 5000);
  testing_support::SimulatedDisk disk;
  store::OpenedStore opened = store::OpenStoreFile(path);
  store::GameHistory& history = *opened.store.get();
  store::GameRecord first = NewGame(100);
  Settle(history, first, 1, 2);  // saved at once

  disk.SetFull(true);
  Settle(history, first, 2, -1);
  store::GameRecord second = NewGame(100);
  // The store from OpenStoreFile does not throw on a full disk as a bare SqliteStore does. It
  // holds the settlements and plays on: 5200 - 100 + 500 = 5600. The waiting game's number is
  // negative, so it cannot clash with a saved one.
  EXPECT_EQ(Settle(history, second, 1, 5), 5600);
  EXPECT_EQ(first.number, 1);
  EXPECT_LT(second.number, 0) << "a number of its own while it waits";
  EXPECT_EQ(history.Newest(10).size(), 1u) << "held games show once they are saved";

  disk.SetFull(false);
  // With room again, this settlement saves what was held along with itself, and the number in the
  // record passed in turns from negative to 2.
  EXPECT_EQ(Settle(history, second, 2, 1), 5700);
  EXPECT_EQ(second.number, 2);
  opened.store.reset();
  store::SqliteStore file(path);
  EXPECT_EQ(file.GetInt("Money", 0), 5700);
  const std::vector<store::GameLine> lines = file.Newest(10);
  ASSERT_EQ(lines.size(), 2u);
  // Each game keeps its own share of the money: 5 + 1 at a stake of 100 is 600, from 5100 to 5700,
  // after 2 - 1 in the first game took 5000 to 5100. Both have the same playedAt because NewGame
  // sets a fixed one.
  EXPECT_EQ(lines[0], (store::GameLine{2, first.playedAt, 100, 600, 5100, 5700}));
  EXPECT_EQ(lines[1], (store::GameLine{1, first.playedAt, 100, 100, 5000, 5100}));
}

}  // namespace
