/*
 * Damages a store file in a known way, opens it again through OpenStoreFile and checks which
 * values survive, what the log says and what lies in the folder afterwards. The values have two
 * sources, the pages of the file itself and a separate text copy beside it, and the cases take
 * away one or both. MakeStore gives the tests the same starting file with known page numbers, and
 * a store is closed before the file's bytes are compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "store/OpenStoreFile.h"
#include "store/ValuesCopy.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

// What a damaged store gives back before it is moved aside, and a later
// version's store, which is never moved aside nor written.
namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;
using testing_support::TempFolder;

constexpr int kPage = 4096;

// A store of the game with its values and a game kept, closed as the game
// leaves it; its values live on page 2, the record of games after them.
std::string MakeStore(const TempFolder& folder) {
  const std::string path = folder / "store.db";
  {
    store::OpenedStore opened = store::OpenStoreFile(path);
    opened.store->SetInt("Money", 123'456);
    opened.store->SetInt("MoneyPlay", 3);
    store::GameRecord game;
    game.stake = 100;
    const int waters[] = {2, -1, 1};  // the copy is renewed at the game's last settlement
    // Money ends at 123,456 + 200 - 100 + 100 = 123,656, the figure the tests expect. Each
    // opponent's waters are set before the settlement, as the record is handed over with it.
    for (std::size_t o = 0; o < 3; ++o) {
      game.waters[o] = waters[o];
      opened.store->Settle("Money", waters[o] * 100, 1000, 0, INT_MAX, game, o);
    }
  }
  // The cases below damage pages by number, so the layout is checked here: a table made ahead of
  // this one, or another page size, would make them hit the wrong page without a word.
  EXPECT_EQ(testing_support::QuerySql(path, "SELECT rootpage FROM sqlite_schema WHERE name = 'ints'"), "2");
  EXPECT_EQ(testing_support::QuerySql(path, "PRAGMA page_size"), std::to_string(kPage));
  return path;
}

void ZeroPage(const std::string& path, int page) {
  testing_support::Overwrite(path, static_cast<long>(page - 1) * kPage, std::string(kPage, '\0'));
}

TEST(DamagedStoreTest, TheValuesComeBackFromWhatCanBeReadOrFromTheirCopy) {
  const std::map<std::string, int> kValues{{"Money", 123'656}, {"MoneyPlay", 3}};
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> damage;
    std::map<std::string, int> kept;  // what the fresh store starts with
    const char* says;
  };
  // A values' page that can still be read comes before the copy: with three quarters of the file
  // left the copy is there too, yet the log names the pages. A zeroed page 1 takes the file's
  // header and list of tables with it, so page 2, though whole, cannot be found and the copy steps
  // in.
  const std::vector<Case> cases = {
      {"cut to three quarters, the values' page whole",
       [](const std::string& path) { fs::resize_file(path, fs::file_size(path) * 3 / 4); }, kValues,
       "salvaged from the pages that could be read"},
      {"cut after the values' page, the copy gone too",
       [](const std::string& path) {
         fs::resize_file(path, 2 * kPage);
         fs::remove(store::values_copy::PathFor(path));
       },
       kValues, "salvaged from the pages that could be read"},
      {"a page of the record of games zeroed", [](const std::string& path) { ZeroPage(path, 4); }, kValues,
       "salvaged from the pages that could be read"},
      {"the values' page zeroed", [](const std::string& path) { ZeroPage(path, 2); }, kValues,
       "from their copy, their own page being lost"},
      {"the first page zeroed", [](const std::string& path) { ZeroPage(path, 1); }, kValues,
       "from their copy, their own page being lost"},
      {"the values' page zeroed and no copy",
       [](const std::string& path) {
         ZeroPage(path, 2);
         fs::remove(store::values_copy::PathFor(path));
       },
       {},
       "started with defaults"},
      {"the values' page zeroed and the copy cut short",
       [](const std::string& path) {
         ZeroPage(path, 2);
         const std::string copy = store::values_copy::PathFor(path);
         // Four bytes off the end break the closing line, which is "end 2" for two values. The
         // copy is then refused as a whole, not taken in part.
         fs::resize_file(copy, fs::file_size(copy) - 4);
       },
       {},
       "started with defaults"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = MakeStore(folder);
    ASSERT_EQ(store::values_copy::Read(store::values_copy::PathFor(path)), kValues) << "the copy kept up";
    c.damage(path);
    const std::string damaged = ReadText(path);

    store::OpenedStore opened = store::OpenStoreFile(path);
    ASSERT_EQ(opened.log_lines.size(), 1u);
    EXPECT_NE(opened.log_lines[0].find(c.says), std::string::npos) << opened.log_lines[0];
    EXPECT_EQ(opened.store->All(), c.kept);
    EXPECT_TRUE(opened.store->saving()) << "a fresh store takes the values";
    opened.store.reset();

    std::vector<std::string> aside;
    for (const std::string& name : testing_support::FolderNames(folder.path()))
      if (name.find(".broken-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
        aside.push_back(name);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(folder / aside[0]), damaged) << "the damaged file is kept as it was found";
    EXPECT_EQ(store::OpenStoreFile(path).store->All(), c.kept) << "and the fresh store keeps them";
  }
}

TEST(DamagedStoreTest, AStoreOfALaterVersionIsReadPlayedOnAndLeftByteForByte) {
  TempFolder folder;
  const std::string path = MakeStore(folder);
  testing_support::ExecSql(path, "PRAGMA user_version = 2");
  // The bytes and the names are taken after the version is raised, so they hold the state that
  // opening, playing and closing must leave alone.
  const std::string bytes = ReadText(path);
  const std::vector<std::string> names = testing_support::FolderNames(folder.path());
  {
    store::OpenedStore opened = store::OpenStoreFile(path);
    ASSERT_EQ(opened.log_lines.size(), 1u);
    EXPECT_NE(opened.log_lines[0].find("a later version"), std::string::npos) << opened.log_lines[0];
    EXPECT_EQ(opened.store->GetInt("Money", 1000), 123'656);
    EXPECT_FALSE(opened.store->saving()) << "the player is told nothing is saved";
    store::GameRecord game;
    game.stake = 100;
    game.waters[0] = -1;
    EXPECT_EQ(opened.store->Settle("Money", -100, 1000, 0, INT_MAX, game, 0), 123'556) << "the game plays on";
    opened.store->SetInt("IsSound", 0);
    // The default asked for is 1, so getting 0 shows that the change is held for this run, though
    // saving() is false and the bytes compared below stay the same.
    EXPECT_EQ(opened.store->GetInt("IsSound", 1), 0);
  }
  EXPECT_EQ(ReadText(path), bytes);
  EXPECT_EQ(testing_support::FolderNames(folder.path()), names) << "nothing moved aside or made beside it";
}

TEST(DamagedStoreTest, ACopyOfTheValuesIsReadWholeOrNotAtAll) {
  TempFolder folder;
  const std::string copy = folder / "store.db.values";
  // In the copy the value stands first on its line, so a key may have spaces: the rest of the line
  // is the key. The negative value and the largest int try the sign and the upper end of the
  // range.
  const std::map<std::string, int> values{{"Money", -5}, {"a key with spaces", 2147483647}};
  ASSERT_EQ(store::values_copy::Write(copy, values), "");
  EXPECT_EQ(store::values_copy::Read(copy), values);
  const std::string whole = ReadText(copy);
  // Each text breaks a rule: nothing at all, the last newline gone (twice), a version other than
  // 1, a count that does not match the entries, a value that is no number, a key given twice, and
  // text after the end line.
  for (const std::string& bad : std::vector<std::string>{
           "", whole.substr(0, whole.size() - 1), "fivecard values 1\nend 0", "fivecard values 2\nend 0\n",
           "fivecard values 1\n5 Money\nend 2\n", "fivecard values 1\nx Money\nend 1\n",
           "fivecard values 1\n5 Money\n5 Money\nend 2\n", whole + "1 Later\n"}) {
    testing_support::WriteText(copy, bad);
    EXPECT_EQ(store::values_copy::Read(copy), std::nullopt) << bad;
  }
  EXPECT_EQ(store::values_copy::Read(folder / "none"), std::nullopt);
  EXPECT_EQ(testing_support::FolderNames(folder.path()), std::vector<std::string>{"store.db.values"})
      << "nothing but the copy is left";
}

}  // namespace
