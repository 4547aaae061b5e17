/*
 * Checks the CSV export of the kept games, from the quoting of one field to runs of the whole
 * program. Rows are read back through Python, so the writer is not judged by its own idea of the
 * format. The games come from a scripted run, and the exported values are compared with that run's
 * dumps and with the records in the store. The refusals are checked by their status 2, by their
 * message and by the files around them staying as they were.
 */
#include "runner/HistoryExport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "rules/CardCode.h"
#include "runner/Csv.h"
#include "runner/StoreSetup.h"
#include "support/BinaryRun.h"
#include "support/ExportedGames.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::TempFolder;

using testing_support::ReadCsvWithPython;

TEST(HistoryExportTest, FieldsAreQuotedAsTheStandardSays) {
  // One field for each trouble: a separator, quotes, a line break inside a field, and nothing at
  // all.
  const std::vector<std::string> fields = {"plain", "a,b", "say \"hi\"", "two\r\nlines", "", "13H 6P"};
  TempFolder folder;
  // The second row shows that the break inside "two\r\nlines" does not end the first one.
  testing_support::WriteText(folder / "rows.csv", runner::CsvRow(fields) + runner::CsvRow({"x"}));
  // A quote is doubled and the field wrapped in quotes, so the two characters q" become the five
  // characters "q""".
  EXPECT_EQ(runner::CsvRow({"a,b", "q\""}), "\"a,b\",\"q\"\"\"\r\n");
  // nlohmann::json turns a braced list into an object when every item is a pair that starts with a
  // string. The six fields of the first row keep this an array of two rows.
  EXPECT_EQ(ReadCsvWithPython(folder / "rows.csv"), json({fields, {"x"}}));
}

TEST(HistoryExportTest, EveryGameReadsBackWithItsValues) {
  TempFolder folder;
  runner::OpenGameStore(folder / "data").store->SetInt("Money", 50'000);
  std::string script;
  // The interstitial loaded at the start shows after the first game; the one
  // asked for then, after the third.
  for (const char* pair : {"0 1", "2 4", "1 3"})
    script += std::string("wait 0.1\ntap seat0_down") + pair[0] + "\ntap seat0_down" + pair[2] +
              "\ntap seat1\ntap seat3\ntap seat2\nwait 1.3\ndump\n" +
              (std::string(pair) == "2 4" ? "" : "tap AdInterstitialClose\nwait 0.2\n") +
              "tap button_play_again\nwait 0.4\n";
  // Stake level 2 is 1,000 a water, the figure used for the amounts below.
  const testing_support::BinaryRun run =
      testing_support::RunFivecard(folder, "--seed 21 --screen GamePlay --stake 2", script);
  ASSERT_EQ(run.status, 0);
  const std::vector<json> dumps = run.dumps();
  ASSERT_EQ(dumps.size(), 3u);

  const std::string csv = folder / "games.csv";
  const testing_support::BinaryRun exported =
      testing_support::RunFivecard(folder, "--export-history '" + csv + "'", "");
  ASSERT_EQ(exported.status, 0);
  EXPECT_EQ(exported.out, std::vector<std::string>{"wrote 3 games to " + csv});
  const json rows = ReadCsvWithPython(csv);
  ASSERT_EQ(rows.size(), 4u) << "a header and a row a game";
  const json& header = rows[0];
  // Looks a cell up by the name in the header, so the test does not depend on the order of the
  // columns. An unknown name is recorded as a failure and gives an empty text.
  auto column = [&](const json& row, const std::string& name) {
    for (std::size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return row[i].get<std::string>();
    ADD_FAILURE() << "no column " << name;
    return std::string();
  };
  // Carried from game to game: a row's money before must be the money after the row above it.
  long money = 50'000;
  store::OpenedStore opened = runner::OpenGameStore(folder / "data");
  for (std::size_t g = 0; g < 3; ++g) {
    SCOPED_TRACE(g);
    const json& row = rows[g + 1];
    ASSERT_EQ(row.size(), header.size());
    // Games are numbered from 1 while g counts from 0. value() throws if the game was not kept.
    const store::GameRecord game = opened.store.get()->Game(static_cast<std::int64_t>(g + 1)).value();
    EXPECT_EQ(column(row, "number"), std::to_string(g + 1));
    EXPECT_EQ(column(row, "stake"), "1000");
    EXPECT_EQ(column(row, "seed"), std::to_string(game.seed));
    EXPECT_EQ(column(row, "deal"), rules::CardCodes(game.deal));
    EXPECT_EQ(column(row, "player_up"), rules::CardCodes(game.player.up));
    const json& results = dumps[g]["table"]["results"];
    long won = 0;
    for (int o = 1; o <= 3; ++o) {
      const int water = results[std::to_string(o)]["water"];
      EXPECT_EQ(column(row, "opponent" + std::to_string(o) + "_waters"), std::to_string(water));
      // The sum over the three opponents: waters of 2, -1 and 3 would make 4,000.
      won += water * 1000L;
    }
    EXPECT_EQ(column(row, "result"), std::to_string(won));
    EXPECT_EQ(column(row, "money_before"), std::to_string(money));
    money += won;
    EXPECT_EQ(column(row, "money_after"), std::to_string(money));
    // Compared exactly on purpose: a double comes back the same from text only if enough digits
    // were written, and 17 significant ones are enough for any value.
    EXPECT_EQ(std::stod(column(row, "expected_best")), game.expectedBest.value()) << "every digit kept";
    EXPECT_TRUE(std::regex_match(column(row, "played_at"), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
  }
}

TEST(HistoryExportTest, APathThatIsNoPlainFileIsRefusedAndLeftAsItWas) {
  TempFolder folder;
  const std::string data = folder / "data";
  runner::OpenGameStore(data).store->SetInt("Money", 4321);
  testing_support::WriteText(folder / "target.txt", "keep me");
  fs::create_symlink(folder / "target.txt", folder / "link.csv");
  fs::create_directory(folder / "a-folder");
  // A plain open of a pipe for writing waits for a reader, so an export that opened the path
  // before looking at it would hang here instead of failing.
  ASSERT_EQ(::mkfifo((folder / "pipe.csv").c_str(), 0644), 0);
  const std::string store = runner::StoreFilePath(data);
  // Taken before the refusals, to compare with the store's bytes after them.
  const std::string before = testing_support::ReadText(store);
  struct Case {
    std::string path;
    std::string says;
  };
  // Each text is only a part of the message. The last path uses a plain file as if it were a
  // folder, and there just "cannot" is asked for.
  const std::vector<Case> cases = {
      {folder / "link.csv", "is a symbolic link"},
      {folder / "a-folder", "is a folder"},
      {folder / "pipe.csv", "is not a plain file"},
      {store, "is the game's own saved data"},
      {folder / "no-such-folder/games.csv", "cannot write in the folder"},
      {folder / "target.txt/games.csv", "cannot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::ostringstream out, errors;
    EXPECT_EQ(runner::ExportHistory(data, c.path, out, errors), 2);
    EXPECT_NE(errors.str().find(c.says), std::string::npos) << errors.str();
  }
  EXPECT_EQ(testing_support::ReadText(folder / "target.txt"), "keep me") << "a link's target is never written";
  EXPECT_EQ(testing_support::ReadText(store), before);
  EXPECT_EQ(testing_support::FolderNames(folder / "a-folder"), std::vector<std::string>{});

  // A plain file is replaced, and nothing else is left beside it.
  std::ostringstream out, errors;
  // Runs after the refusals, so the listing below also shows that none of them left a file behind.
  // The store holds no game, and the header is written all the same.
  EXPECT_EQ(runner::ExportHistory(data, folder / "target.txt", out, errors), 0) << errors.str();
  EXPECT_EQ(testing_support::ReadText(folder / "target.txt").rfind("number,played_at,", 0), 0u);
  EXPECT_EQ(testing_support::FolderNames(folder.path()),
            (std::vector<std::string>{"a-folder", "data", "link.csv", "pipe.csv", "target.txt"}));
}

TEST(HistoryExportTest, ABadPathEndsTheProgramWithStatusTwo) {
  TempFolder folder;
  const struct {
    std::string options;
    testing_support::ExpectedErrors errors;
  } cases[] = {
      {"--export-history ''", {}},  // refused by the command line, before any error of the export
      {"--export-history '" + folder.path() + "'", {"is a folder; name a file in it"}},
  };
  for (const auto& c : cases) {
    const testing_support::BinaryRun run = testing_support::RunFivecard(folder, c.options, "", c.errors);
    EXPECT_EQ(run.status, 2) << c.options;
  }
  // Opening a store creates the data folder, so its absence shows that both paths were refused
  // before the store was opened.
  EXPECT_FALSE(fs::exists(folder / "data")) << "no store is made for the asking";
}

}  // namespace
