/*
 * Checks how the game's store is opened in its data folder, judging by the files left there and
 * the lines logged. One test writes a value and reads it back through a second opening; the other
 * plants a file that is no database and runs the game in this process.
 */
#include "runner/StoreSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "runner/App.h"
#include "support/InProcessRun.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

namespace {

using testing_support::TempFolder;

// Collects what is written to standard error, where the engine's log echoes.
class CapturedStandardError {
 public:
  CapturedStandardError() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedStandardError() { std::cerr.rdbuf(previous_); }
  CapturedStandardError(const CapturedStandardError&) = delete;
  CapturedStandardError& operator=(const CapturedStandardError&) = delete;
  std::string text() const { return text_.str(); }

 private:
  // Declared before previous_ because members are built in this order: the buffer must exist when
  // the initializer of previous_ redirects std::cerr to it.
  std::ostringstream text_;
  std::streambuf* previous_;
};

TEST(StoreSetupTest, TheGameKeepsItsStoreInTheDataFolder) {
  TempFolder folder;
  runner::OpenGameStore(folder / "data").store->SetInt("Money", 4321);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "data/store.db"));
  const store::OpenedStore again = runner::OpenGameStore(folder / "data");
  EXPECT_TRUE(again.log_lines.empty());
  // 1000 is the fallback, so 4321 can only have come from the file.
  EXPECT_EQ(again.store->GetInt("Money", 1000), 4321);
}

TEST(StoreSetupTest, ABrokenStoreIsMovedAsideAndTheEngineLogSaysSo) {
  TempFolder folder;
  testing_support::WriteText(folder / "store.db", "garbage");
  runner::AppOptions options;
  options.data_dir = folder.path();
  std::string logged;
  {
    // Confined to this block so that std::cerr is restored before the expectations below report
    // anything.
    CapturedStandardError captured;
    testing_support::RunInProcess(options, "quit\n");
    logged = captured.text();
  }
  const std::string expected = "Store: '" + (folder / "store.db") + "': file is not a database; moved it aside to '" +
                               (folder / "store.db.broken-");
  EXPECT_NE(logged.find(expected), std::string::npos) << logged;
  bool moved = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    moved = moved || (entry.path().filename().string().rfind("store.db.broken-", 0) == 0 &&
                      testing_support::ReadText(entry.path().string()) == "garbage");
  EXPECT_TRUE(moved);
}

}  // namespace
