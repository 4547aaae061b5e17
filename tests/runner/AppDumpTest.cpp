/*
 * Checks that a state dump only observes the app: it reports null for state that does not exist
 * yet, and real values once the game system is there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsConfig.h"
#include "app/GameSystem.h"
#include "runner/Dump.h"
#include "support/HeadlessTest.h"

namespace {

class AppDumpTest : public testing_support::HeadlessTest {};

TEST_F(AppDumpTest, TheDumpShowsTheAppStateWithoutCreatingIt) {
  nlohmann::json before = runner::DumpState(engine());
  EXPECT_TRUE(before["gameState"].is_null());
  EXPECT_TRUE(before["money_target"].is_null());
  EXPECT_EQ(engine().FindObject("GameSystem"), nullptr) << "a dump starts no advertising";

  // The first dump must come before this line, because this access brings the game system into
  // being and its banner load is counted below.
  GameSystem::Instane().gameState = GameState::MODESELECT;
  GameSystem::Instane().money_target = 80000000;
  nlohmann::json after = runner::DumpState(engine());
  EXPECT_EQ(after["gameState"], "MODESELECT");
  EXPECT_EQ(after["money_target"], 80000000);
  EXPECT_EQ(after["ads"]["mobile"]["loads"]["banner"], 1);
  EXPECT_EQ(after["ads"]["video"]["gameId"], ads::config::kVideoGameIdAndroid);
}

}  // namespace
