/*
 * Plays two hands in a separate game process, the first on a full disk and the second after room
 * is made, and compares the dumps, the error output and the stored money. The process stays alive
 * between the hands, so winnings the disk could not take have to survive in its memory until a
 * later save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runner/StoreSetup.h"
#include "support/BinaryRun.h"
#include "support/FivecardProcess.h"
#include "support/SmallFilesystem.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ShownMoney(const json& dump) {
  const json* text = testing_support::FindElement(dump["elements"], "money_text");
  return text ? text->value("text", "") : "";
}

// The dump says the store is not saving, and the table's readout shows it.
bool SaveWarningShown(const json& dump) {
  if (!dump.contains("save_warning")) {
    ADD_FAILURE() << "the dump has no save_warning";
    return false;
  }
  const json* mark = testing_support::FindElement(dump["elements"], "save_warning");
  EXPECT_NE(mark, nullptr);
  // A missing mark counts as not shown, so the comparison fails or passes without dereferencing
  // null.
  EXPECT_EQ(mark && (*mark)["active"].get<bool>(), dump["save_warning"].get<bool>());
  return dump["save_warning"].get<bool>();
}

long Count(const std::string& text, const std::string& part) {
  long n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The real program on a real disk with no room left: the store is read, not
// moved aside; the game goes on; and once there is room again, the next
// settlement saves everything won meanwhile.
TEST(FullDiskTest, TheGameRunsOnAFullDiskAndSavesEverythingOnceThereIsRoom) {
  testing_support::TempFolder folder;
  fs::create_directory(folder / "disk");
  testing_support::SmallFilesystem disk(folder / "disk", 512 * 1024);
  if (!disk.reason_unavailable().empty()) GTEST_SKIP() << disk.reason_unavailable();
  const std::string data = folder / "disk/data";
  // The starting money has to be written before the disk is filled.
  runner::OpenGameStore(data).store->SetInt("Money", 50'000);
  disk.Fill();

  // Both output files lie outside the small disk, so they can still grow while it is full.
  testing_support::FivecardProcess game(data, {"--seed", "3", "--screen", "GamePlay", "--stake", "0"},
                                        folder / "out.txt", folder / "err.txt");
  game.Send("wait 0.1\ndump\n");
  ASSERT_TRUE(game.WaitForDumps(1)) << game.errors();
  EXPECT_EQ(game.dumps()[0]["store"]["Money"], 50'000) << "the money on the full disk is read";
  EXPECT_EQ(ShownMoney(game.dumps()[0]), "50,000៛");
  EXPECT_TRUE(SaveWarningShown(game.dumps()[0])) << "the player sees that nothing is being saved";

  // No quit here: the same process must still be running when the disk gets room. The fixed seed
  // makes the taps meet the same cards on each run.
  game.Send("tap seat0_down0\ntap seat0_down1\ntap seat1\ntap seat2\ntap seat3\nwait 1.3\ndump\n");
  ASSERT_TRUE(game.WaitForDumps(2)) << game.errors();
  const json first = game.dumps()[1];
  const long after_first = 50'000 + testing_support::Winnings(first);
  EXPECT_EQ(first["store"]["Money"], after_first) << "the game goes on with what it won";
  EXPECT_TRUE(SaveWarningShown(first));

  disk.Unfill();
  game.Send(
      "tap AdInterstitialClose\nwait 0.2\ntap button_play_again\nwait 0.5\n"
      "tap seat0_down0\ntap seat0_down1\ntap seat1\ntap seat2\ntap seat3\nwait 1.3\ndump\nquit\n");
  EXPECT_EQ(game.Finish(), 0) << game.errors();
  ASSERT_EQ(game.dumps().size(), 3u) << game.errors();
  // Both hands count: with winnings of 2,000 and 1,000 this is 53,000, while a store that dropped
  // the unsaved hand would end at 51,000.
  const long expected = after_first + testing_support::Winnings(game.dumps()[2]);
  EXPECT_FALSE(SaveWarningShown(game.dumps()[2])) << "gone once a save succeeds";

  const std::string errors = game.errors();
  // One line each for the failure, the promise and the recovery, however many writes failed in
  // between.
  EXPECT_EQ(Count(errors, "disk I/O error"), 1) << errors;
  EXPECT_EQ(Count(errors, "saves them when it can"), 1) << errors;
  EXPECT_EQ(Count(errors, "saving again"), 1) << errors;
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
  // Read through a newly opened store after the process has ended, so the sum must have reached
  // the disk.
  EXPECT_EQ(runner::OpenGameStore(data).store->GetInt("Money", 0), expected);
}

}  // namespace
