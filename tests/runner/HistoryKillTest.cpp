#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "runner/StoreSetup.h"
#include "store/GameHistory.h"
#include "store/SqliteStore.h"
#include "support/FivecardProcess.h"
#include "support/TempFolder.h"

namespace {

constexpr long kStartMoney = 1'000'000;  // far from either bound at the smallest stake

// Games back to back, with a dump once the first one is settled.
std::string Games(int count) {
  std::string script;
  for (int g = 0; g < count; ++g) {
    script += "wait 0.1\ntap seat0_down0\ntap seat0_down1\ntap seat1\ntap seat2\ntap seat3\n";
    if (g == 0) script += "dump\n";
    // The interstitial loaded at the start shows after the first game, the
    // one asked for then after the third, and so on.
    script += g % 2 == 0 ? "wait 1.3\ntap AdInterstitialClose\nwait 0.2\n" : "wait 1.3\n";
    script += "tap button_play_again\nwait 0.4\n";
  }
  return script;
}

// The real program killed at moments spread over its opening and its play,
// again and again on one store: after every kill, each game kept accounts
// for its money change and each money change for its game. The games follow
// each other, so the money before each is the money after the one before,
// the first starts from the money there was, and the money now is the money
// after the last: a change kept without its game, or a game without its
// change, breaks one of these.
TEST(HistoryKillTest, AKillAtAnyMomentLeavesNoGameWithoutItsMoneyAndNoMoneyWithoutItsGame) {
  testing_support::TempFolder folder;
  const std::string data = folder / "data";
  runner::OpenGameStore(data).store->SetInt("Money", kStartMoney);
  constexpr int kRounds = 40;
  std::size_t kept = 0;
  for (int round = 0; round < kRounds; ++round) {
    {
      testing_support::FivecardProcess game(
          data, {"--seed", std::to_string(round + 1), "--screen", "GamePlay", "--stake", "0"},
          // A file of its own each round: a dump of the last round's must not pass for this one's.
          folder / ("out" + std::to_string(round) + ".txt"), folder / "err.txt");
      game.Send(Games(100));
      // Even rounds let the first game settle and kill in the middle of the
      // play after it; odd rounds kill soon after the start, often while
      // the program opens (slowly, under the sanitizers).
      if (round % 2 == 0) {
        ASSERT_TRUE(game.WaitForDumps(1)) << game.errors();
      }
      usleep(static_cast<useconds_t>((round * 7919) % 300'000));
    }                                                       // killed here, wherever it was
    store::SqliteStore store(runner::StoreFilePath(data));  // throws if the kill left it damaged
    std::vector<store::GameRecord> games;
    store.ForEachGame([&](const store::GameRecord& g) { games.push_back(g); });
    long money = kStartMoney;
    for (const store::GameRecord& g : games) {
      long won = 0;
      for (const std::optional<int>& w : g.waters) won += w.value_or(0) * long{g.stake};
      ASSERT_EQ(g.moneyBefore, money) << "round " << round << ", game " << g.number;
      ASSERT_EQ(g.moneyAfter - g.moneyBefore, won) << "round " << round << ", game " << g.number;
      money = g.moneyAfter;
    }
    ASSERT_EQ(store.GetInt("Money", 0), money) << "round " << round << ": the money and its last game";
    kept = games.size();
  }
  EXPECT_GE(kept, static_cast<std::size_t>(kRounds / 2)) << "every other round plays a game at least";
}

}  // namespace
