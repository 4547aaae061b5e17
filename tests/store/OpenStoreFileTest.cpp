/*
 * Puts a temporary folder into a chosen state, calls OpenStoreFile on a path in it, and checks
 * which kind of store comes back, what the log lines say and what is left in the folder. The
 * outcomes are a store that saves to the file, a bad file renamed with a fresh store in its place,
 * and a store that lives in memory. A store has to be closed before the folder is listed, by
 * reset(), the end of a block or the end of a statement.
 */
#include "store/OpenStoreFile.h"
#include "store/PersistentStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/StoreFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

store::StoreFileOptions QuickToGiveUp() {
  store::StoreFileOptions options;
  // Short enough that the test with a held lock does not sit through the default wait.
  options.busy_timeout = std::chrono::milliseconds(50);
  return options;
}

// A store that saves to its file (rather than holding its values in memory).
bool IsFileStore(const engine::IntStore& store) {
  // The cast gives null for a plain memory store. A PersistentStore can also be running without
  // its file, so its type alone does not prove that values are saved.
  const auto* persistent = dynamic_cast<const store::PersistentStore*>(&store);
  return persistent && persistent->saving();
}

TEST(OpenStoreFileTest, CreatesTheFolderAndKeepsValuesBetweenRuns) {
  TempFolder folder;
  const std::string path = folder / "deep/data/store.db";
  {
    store::OpenedStore opened = store::OpenStoreFile(path);
    EXPECT_TRUE(opened.log_lines.empty());
    ASSERT_TRUE(IsFileStore(*opened.store));
    opened.store->SetInt("Money", 2500);
  }
  store::OpenedStore again = store::OpenStoreFile(path);
  EXPECT_TRUE(again.log_lines.empty());
  EXPECT_EQ(again.store->GetInt("Money", 1000), 2500);
  again.store.reset();  // an open store has its log and index files beside it
  EXPECT_EQ(testing_support::FolderNames(folder / "deep/data"), (std::vector<std::string>{"store.db"}));
}

TEST(OpenStoreFileTest, AGarbageFileIsMovedAsideWithItsCompanionsAndTheGameStartsFresh) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  // The length is given because the first byte is a nul, at which the one-argument constructor
  // would stop. The 19 bytes are the 18 written ones and the literal's closing nul.
  const std::string garbage("\x00\x01 saved money? \xff\n", 19);
  WriteText(path, garbage);
  // SQLite finds a log and an index by these suffixes, so if they stayed behind they would sit
  // beside the fresh store as if they were its own.
  WriteText(path + "-wal", "stale log");
  WriteText(path + "-shm", "stale index");

  store::OpenedStore opened = store::OpenStoreFile(path);
  ASSERT_TRUE(IsFileStore(*opened.store));
  EXPECT_TRUE(opened.store->All().empty()) << "a fresh store: every key reads as its default";
  EXPECT_EQ(opened.store->GetInt("Money", 1000), 1000);
  opened.store.reset();

  const std::vector<std::string> names = testing_support::FolderNames(folder.path());
  ASSERT_EQ(names.size(), 4u) << "the store, the moved file and its two companions";
  // Relies on a sorted listing: 'store.db' comes before the longer names that begin with it, and
  // '-shm' before '-wal'.
  const std::string aside = names[1];
  EXPECT_TRUE(std::regex_match(aside, std::regex(R"(store\.db\.broken-\d{8}-\d{6}Z)"))) << aside;
  EXPECT_EQ(names[2], aside + "-shm");
  EXPECT_EQ(names[3], aside + "-wal");
  EXPECT_EQ(ReadText(folder / aside), garbage) << "the moved file holds the very bytes";
  EXPECT_EQ(ReadText(folder / (aside + "-wal")), "stale log") << "the log may hold the latest writes";

  ASSERT_EQ(opened.log_lines.size(), 1u);
  const std::string& line = opened.log_lines[0];
  EXPECT_EQ(line.rfind("Store: '" + path + "': ", 0), 0u) << line;
  EXPECT_NE(line.find("moved it aside to '" + (folder / aside) + "'"), std::string::npos) << line;

  // Another bad file in the same second gets a name of its own.
  WriteText(path, "second garbage");
  ASSERT_EQ(store::OpenStoreFile(path).log_lines.size(), 1u);
  std::vector<std::string> added;
  // set_difference needs both listings sorted. 'store.db' is in both and drops out, which leaves
  // the name added by the second move.
  std::ranges::set_difference(testing_support::FolderNames(folder.path()), names, std::back_inserter(added));
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].rfind("store.db.broken-", 0), 0u) << added[0];
  EXPECT_EQ(ReadText(folder / added[0]), "second garbage");
  EXPECT_EQ(ReadText(folder / aside), garbage) << "the first moved file is kept";
}

TEST(OpenStoreFileTest, EveryUnusableKindOfFileIsMovedAsideWhole) {
  // The last entry is 16 header bytes and 4080 of filler, 4096 in all; its length is spelled out
  // to keep the nul that ends the header. The truncated header stops at 15 bytes, before that nul.
  const std::vector<std::pair<const char*, std::string>> files{
      {"text", "just some text\n"},
      {"a truncated database header", "SQLite format 3"},
      {"a database header on nonsense", std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')},
  };
  for (const auto& [name, bytes] : files) {
    TempFolder folder;
    const std::string path = folder / "store.db";
    WriteText(path, bytes);
    store::OpenedStore opened = store::OpenStoreFile(path);
    EXPECT_EQ(opened.log_lines.size(), 1u) << name;
    EXPECT_TRUE(IsFileStore(*opened.store)) << name;
    opened.store.reset();
    const std::vector<std::string> names = testing_support::FolderNames(folder.path());
    ASSERT_EQ(names.size(), 2u) << name;
    EXPECT_EQ(ReadText(folder / names[1]), bytes) << name;
  }
}

TEST(OpenStoreFileTest, WithoutAUsableFolderTheRunKeepsValuesInMemory) {
  TempFolder folder;
  // Two ways to have no usable path: first a plain file stands where the folder should be, then a
  // folder stands where the store file should be.
  WriteText(folder / "a-file", "x");
  fs::create_directories(folder / "a-folder/store.db");
  for (const std::string& path : {folder / "a-file/store.db", folder / "a-folder/store.db"}) {
    store::OpenedStore opened = store::OpenStoreFile(path);
    ASSERT_NE(opened.store, nullptr) << path;
    EXPECT_FALSE(IsFileStore(*opened.store)) << path;
    opened.store->SetInt("Money", 5);
    EXPECT_EQ(opened.store->GetInt("Money", 1000), 5) << "the run goes on with a working store";
    ASSERT_EQ(opened.log_lines.size(), 1u) << path;
    EXPECT_NE(opened.log_lines[0].find("in memory only"), std::string::npos) << opened.log_lines[0];
  }
  EXPECT_TRUE(fs::is_directory(folder / "a-folder/store.db")) << "what stood in the way is left alone";
}

TEST(OpenStoreFileTest, AStoreHeldByAnotherCopyIsLeftAloneAndTheRunKeepsValuesInMemory) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  store::OpenStoreFile(path).store->SetInt("Money", 7777);
  {
    // Declared before opened and so destroyed after it, which keeps the file locked for the whole
    // life of that store.
    const auto hold = testing_support::HoldExclusively(path);
    const store::OpenedStore opened = store::OpenStoreFile(path, QuickToGiveUp());
    EXPECT_FALSE(IsFileStore(*opened.store));
    ASSERT_EQ(opened.log_lines.size(), 1u);
    EXPECT_NE(opened.log_lines[0].find("in memory only"), std::string::npos) << opened.log_lines[0];
  }
  EXPECT_EQ(testing_support::FolderNames(folder.path()), (std::vector<std::string>{"store.db"})) << "nothing was moved";
  EXPECT_EQ(store::OpenStoreFile(path).store->GetInt("Money", 1000), 7777);
}

}  // namespace
