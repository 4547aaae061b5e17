/*
 * Checks the app-wide GameSystem, which the first call of Instane creates under the engine's
 * persistent root and which starts the advertising as it comes to life. The tests call Instane and
 * then read from the simulated networks what they were asked to do. The object's plain public
 * fields carry state from screen to screen and start afresh with a new engine.
 */
#include <gtest/gtest.h>

#include "ads/AdsConfig.h"
#include "app/GameSystem.h"
#include "platform/adnetworks/MobileAdsNetwork.h"
#include "platform/adnetworks/VideoNetwork.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/HeadlessTest.h"

namespace {

using adnetworks::mobile_ads::MobileAdsNetwork;
using adnetworks::video_network::VideoNetwork;

class GameSystemTest : public testing_support::HeadlessTest {};

TEST_F(GameSystemTest, InstaneIsOneObjectThatStartsTheAdvertisingOnce) {
  GameSystem& first = GameSystem::Instane();
  // Called again before the networks are looked at: if this started the advertising a second time,
  // there would be six loads instead of three.
  GameSystem& again = GameSystem::Instane();
  EXPECT_EQ(&first, &again);

  EXPECT_EQ(first.gameState, GameState::HOME);
  EXPECT_EQ(first.targetShowInterstitailCount, 3);
  EXPECT_EQ(first.currentTargetShowInterstitailCount, 0);
  EXPECT_EQ(first.money_target, 0);

  engine::HostObject& host = first.host();
  EXPECT_EQ(host.name(), "GameSystem");
  EXPECT_EQ(host.parent(), &engine().persistentRoot());
  ASSERT_TRUE(first.videoAdsManager);
  EXPECT_EQ(first.videoAdsManager->host().name(), "VideoAdsManager");
  // The video manager's host is a child of this one, so it shares its parent's life under the
  // persistent root.
  EXPECT_EQ(first.videoAdsManager->host().parent(), &host);

  // One manager: three loads with the app's ids, one network initialisation.
  ASSERT_TRUE(first.adMobManager);
  // The order counts here: banner, interstitial, then rewarded video.
  const auto& loads = MobileAdsNetwork::Get().loads();
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0].unit_id, ads::config::kAppAdMob.banner_id);
  EXPECT_EQ(loads[1].unit_id, ads::config::kAppAdMob.interstitial_id);
  EXPECT_EQ(loads[2].unit_id, ads::config::kAppAdMob.video_reward_id);
  EXPECT_EQ(MobileAdsNetwork::Get().initializedAppIds(), std::vector<std::string>{ads::config::kAppAdMob.app_id});
  EXPECT_EQ(VideoNetwork::Get().initializeCount(), 1);
  EXPECT_EQ(VideoNetwork::Get().gameId(), ads::config::kVideoGameIdAndroid);
  EXPECT_FALSE(VideoNetwork::Get().testMode());
}

TEST_F(GameSystemTest, SurvivesScreenLoadsWithItsValues) {
  // The screens' builders reach GameSystem through Instane, as the app does. Each sets a different
  // field, so a value left by the first screen must still be there after the second has loaded.
  engine().RegisterScreen("Menu", [](engine::HostObject&) { GameSystem::Instane().gameState = GameState::MODESELECT; });
  engine().RegisterScreen("GamePlay", [](engine::HostObject&) { GameSystem::Instane().money_target = 8000; });
  engine().LoadScreen("Menu");
  Frame();
  GameSystem* system = &GameSystem::Instane();
  engine().LoadScreen("GamePlay");
  Frame();
  EXPECT_EQ(&GameSystem::Instane(), system);
  EXPECT_EQ(system->gameState, GameState::MODESELECT);
  EXPECT_EQ(system->money_target, 8000);
  EXPECT_TRUE(system->videoAdsManager) << "the video manager goes along with its parent";
  // Neither the two loads nor the builders' calls of Instane asked for more adverts.
  EXPECT_EQ(MobileAdsNetwork::Get().loads().size(), 3u);
  Advance(3);
  EXPECT_TRUE(VideoNetwork::Get().IsInitialized());
}

// A fresh engine means a fresh app: the class-wide instance does not point
// into the engine that is gone.
TEST(GameSystemLifetime, ARebuiltEngineGetsAFreshInstance) {
  engine::EngineOptions options;
  options.echo_log = false;
  // In the second run an instance left from the first would still read GAMEOVER, and a network
  // record carried over would count six loads.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // Declared before the engine, which refers to it, and so destroyed after it.
    engine::HeadlessBackend backend;
    engine::Engine engine(backend, std::make_unique<engine::MemoryStore>(), options);
    GameSystem& system = GameSystem::Instane();
    EXPECT_EQ(system.gameState, GameState::HOME);
    EXPECT_EQ(MobileAdsNetwork::Get().loads().size(), 3u);
    system.gameState = GameState::GAMEOVER;
    // One step lets the new objects run a frame before their engine is torn down.
    engine.Step(1.0f / 60);
  }
}

TEST(GameStateTest, NamesAndValuesAreFixed) {
  const std::pair<GameState, const char*> states[] = {
      {GameState::HOME, "HOME"},         {GameState::MOREGAME, "MOREGAME"},
      {GameState::EXAMRESAULT, "EXAMRESAULT"}, {GameState::GAMEPLAY, "GAMEPLAY"},
      {GameState::SETTING, "SETTING"},   {GameState::GEMEOVER_VIDEO, "GEMEOVER_VIDEO"},
      {GameState::GAMEOVER, "GAMEOVER"}, {GameState::MODESELECT, "MODESELECT"},
  };
  // The position in the table is the expected numeric value, so inserting or reordering a state
  // fails here. A new state needs a row above and a higher bound in this loop.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(static_cast<int>(states[i].first), i);
    EXPECT_STREQ(GameStateName(states[i].first), states[i].second);
  }
}

}  // namespace
