#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runner/StoreSetup.h"
#include "support/BinaryRun.h"
#include "support/ExportedGames.h"
#include "support/FivecardProcess.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// Each copy's settlements land between the other's: a game's money before
// and after take in the other copy's, but what each settlement moved is its
// own, and all of them together are the money's whole change.
TEST(TwoCopiesTest, TwoCopiesPlayingOnOneFolderKeepEverySettlementOfBoth) {
  testing_support::TempFolder folder;
  const std::string data = folder / "data";
  constexpr long kStart = 1'000'000;  // far from either bound at the smallest stake
  runner::OpenGameStore(data).store->SetInt("Money", kStart);

  // Games back to back, each ending in a dump of its three results.
  constexpr int kGames = 30;
  std::string script;
  // The interstitial loaded at the start shows after the first game, the one
  // asked for then after the third, and so on.
  for (int game = 0; game < kGames; ++game)
    script +=
        std::string("wait 0.1\ntap seat0_down0\ntap seat0_down1\ntap seat1\ntap seat2\ntap seat3\nwait 1.3\ndump\n") +
        (game % 2 == 0 ? "tap AdInterstitialClose\nwait 0.2\n" : "") + "tap button_play_again\nwait 0.4\n";
  script += "quit\n";

  std::vector<std::unique_ptr<testing_support::FivecardProcess>> copies;
  for (const char* seed : {"1", "2"}) {
    const std::string name = std::string("copy") + seed;
    copies.push_back(std::make_unique<testing_support::FivecardProcess>(
        data, std::vector<std::string>{"--seed", seed, "--screen", "GamePlay", "--stake", "0"},
        folder / (name + ".out"), folder / (name + ".err")));
  }
  for (const auto& copy : copies) copy->Send(script);  // both play at once

  long settled = 0;
  for (const auto& copy : copies) {
    EXPECT_EQ(copy->Finish(), 0) << copy->errors();
    const std::vector<json> dumps = copy->dumps();
    ASSERT_EQ(dumps.size(), static_cast<std::size_t>(kGames)) << copy->errors();
    for (const json& dump : dumps) {
      ASSERT_EQ(dump["table"]["results"].size(), 3u);
      settled += testing_support::Winnings(dump);
    }
  }
  const long money = runner::OpenGameStore(data).store->GetInt("Money", 0);
  EXPECT_EQ(money, kStart + settled);

  const std::vector<testing_support::ExportedGame> games = testing_support::ExportGames(folder);
  ASSERT_EQ(games.size(), 2u * kGames);
  long long moved = 0;
  for (std::size_t g = 0; g < games.size(); ++g) {
    EXPECT_EQ(testing_support::Field(games[g], "number"), static_cast<long long>(g + 1)) << "every game kept once";
    moved += testing_support::Field(games[g], "moved");
  }
  EXPECT_EQ(moved, money - kStart);
}

}  // namespace
