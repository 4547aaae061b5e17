/*
 * Plays whole games on the headless table and checks how they begin and how the player leaves
 * them: the money check before the deal, the ads around the alert and the results, play again, and
 * the two ways back. Engine time is advanced by hand, so the waits are chosen to end just before
 * or just after a delay runs out.
 */
#include <gtest/gtest.h>

#include "platform/adnetworks/MobileAdsNetwork.h"
#include "screens/TableFixture.h"

namespace {

class TableFlowTest : public testing_support::TableTest {
 protected:
  // Plays the dealt game to its end: two cards up, the opponents opened, the
  // results panel up.
  void PlayToResults() {
    // The hand may come from the shuffled deck, so this split can be refused; the opponents open
    // and settle against it all the same. Without two cards up they would stay closed. The results
    // follow one second after the third opening, hence 1.1 s.
    MoveUp(0, 1);
    Tap("seat1");
    Tap("seat2");
    Tap("seat3");
    Advance(1.1);
    ASSERT_TRUE(shown("results_panel"));
  }
};

TEST_F(TableFlowTest, MoneyAtTheTargetIsEnoughAndOneRielLessIsNot) {
  OpenTable(800, 0, 800);
  EXPECT_EQ(engine().screenName(), "GamePlay");
  EXPECT_EQ(seat(0).playerCardList.size(), 5u);
  EXPECT_EQ(state(), GameState::GAMEPLAY);

  engine().LoadScreen("Menu");
  Frame();
  OpenTable(799, 0, 800);
  EXPECT_EQ(engine().screenName(), "Menu") << "the table went back before dealing";
  EXPECT_EQ(state(), GameState::GAMEPLAY) << "set even when the table sends the player back";
}

TEST_F(TableFlowTest, TheTableHidesTheBannerAndTheAlertShowsIt) {
  OpenTable();
  Advance(1.5);
  EXPECT_FALSE(onScreen("AdBanner"));
  Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "13P 13B 13T 12H 5B"});
  MoveUp(3, 4);  // invalid
  Advance(1.1);  // a fresh banner loads in a second
  EXPECT_TRUE(onScreen("AdBanner"));
  // 1.1 + 0.2 = 1.3 s since the refusal, past the 1.2 s after which the split is undone and the
  // panel closes.
  Advance(0.2);
  EXPECT_FALSE(shown("alert_panel"));
  EXPECT_FALSE(onScreen("AdBanner"));
}

TEST_F(TableFlowTest, TheResultsPanelBringsTheBannerAndAnInterstitialEveryTime) {
  OpenTable(100000);
  auto& network = adnetworks::mobile_ads::MobileAdsNetwork::Get();
  for (int game = 0; game < 3; ++game) {
    // Counted before the game, so that a request made at its end shows as a higher count even when
    // no ad is on screen yet.
    const std::size_t loads = network.LoadCount(adnetworks::mobile_ads::AdKind::Interstitial);
    PlayToResults();
    Advance(0.2);
    EXPECT_TRUE(onScreen("AdInterstitial") || network.LoadCount(adnetworks::mobile_ads::AdKind::Interstitial) > loads)
        << "game " << game << ": shown when one was loaded, otherwise asked for";
    EXPECT_EQ(state(), GameState::GAMEOVER);
    Advance(0.9);
    EXPECT_TRUE(onScreen("AdBanner")) << "game " << game;
    if (onScreen("AdInterstitial")) Tap("AdInterstitialClose");
    Advance(0.2);
    Tap("button_play_again");
    EXPECT_EQ(state(), GameState::GAMEPLAY);
    Advance(0.3);
    EXPECT_TRUE(shown("results_panel")) << "the action waits for the button's 0.35 s";
    Advance(0.1);
    EXPECT_FALSE(shown("results_panel"));
    EXPECT_FALSE(onScreen("AdBanner"));
    EXPECT_TRUE(table().keyValuePairs.empty()) << "a new game";
    EXPECT_FALSE(seat(1).IsChecked);
    EXPECT_EQ(text("stake_text"), "100៛");
  }
}

TEST_F(TableFlowTest, PlayAgainWithTooLittleMoneyGoesToTheMenu) {
  OpenTable(1000, 0, 800);
  Deal({"1P 2B 3T 4H 5P", "7P 7B 7T 7H 2B", "1B 2T 3H 4P 5B", "1B 2T 3H 4P 5B"});
  MoveUp(2, 3);
  Tap("seat1");  // -13 waters: 1000 - 1300 leaves 0
  Tap("seat2");
  Tap("seat3");
  Advance(1.1);
  ASSERT_TRUE(shown("results_panel"));
  if (onScreen("AdInterstitial")) Tap("AdInterstitialClose");
  // Seat 1 took the money to 0, and what seats 2 and 3 settle leaves it under the 800 asked for.
  Tap("button_play_again");
  Advance(0.4);
  EXPECT_EQ(engine().screenName(), "Menu");
}

TEST_F(TableFlowTest, PlayAgainOutlivedByTheTableTouchesNothing) {
  OpenTable(100000);
  PlayToResults();
  if (onScreen("AdInterstitial")) Tap("AdInterstitialClose");
  Tap("button_play_again");
  engine().LoadScreen("Menu");
  Frame();  // the table is gone, its play-again action still 0.35 s away
  Advance(1.0);
  EXPECT_EQ(engine().screenName(), "Menu");
  EXPECT_EQ(engine().FindObject("game_manager"), nullptr);
}

TEST_F(TableFlowTest, TheBackKeyLeavesFromTheTableAndFromThePanelOnce) {
  OpenTable(100000);
  Played();
  HoldBackKey();
  Advance(0.2);
  EXPECT_EQ(state(), GameState::HOME);
  EXPECT_EQ(Played(), std::vector<std::string>{"click"}) << "held over frames, it acts once";
  Advance(0.2);
  EXPECT_EQ(engine().screenName(), "Menu");
  // Released so that the hold below counts as a new press.
  HoldBackKey(false);

  OpenTable(100000);
  PlayToResults();
  if (onScreen("AdInterstitial")) Tap("AdInterstitialClose");
  // Drops the sounds of the game just played; a second click below would mean that the table had
  // answered the key too.
  Played();
  HoldBackKey();
  Frame();
  EXPECT_EQ(state(), GameState::HOME) << "the panel's back action";
  Advance(0.3);
  EXPECT_EQ(Played(), std::vector<std::string>{"click"}) << "and not the table's as well";
  Advance(0.1);
  EXPECT_EQ(engine().screenName(), "Menu");
}

TEST_F(TableFlowTest, TheBackButtonLeavesAfterItsAnimation) {
  OpenTable();
  Tap("button_back");
  // The state changes with the tap, the screen only between 0.3 and 0.4 s later.
  EXPECT_EQ(state(), GameState::HOME);
  Advance(0.3);
  EXPECT_EQ(engine().screenName(), "GamePlay");
  Advance(0.1);
  EXPECT_EQ(engine().screenName(), "Menu");
}

}  // namespace
