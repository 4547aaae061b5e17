/*
 * Runs the main menu with simulated time, ads and keys, and checks its money text, its gift video,
 * its button actions and its handling of the back key. Loading the menu starts it afresh: it goes
 * to the HOME state, registers its video handlers and reads the stored money. Tests therefore set
 * the store and the video before LoadMenu when the start should see them. A button acts only after
 * its animation, so tests either wait with TapAndWait or use the gap between tap and action.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ads/VideoAdsManager.h"
#include "app/DialogTexts.h"
#include "app/GameData.h"
#include "app/GameSystem.h"
#include "app/MenuConfig.h"
#include "platform/adnetworks/VideoNetwork.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/shake/ShakeSystem.h"
#include "platform/tween/TweenSystem.h"
#include "screens/MenuLayout.h"
#include "support/MenuFixture.h"
#include "util/MoneyFormat.h"

namespace {

using adnetworks::video_network::ShowResult;

class MenuControllerTest : public testing_support::MenuFixture {
 protected:
  dialog::NativeDialog& dialog() { return dialog::NativeDialog::Instance(); }
  bool GiftShaking() { return shake::ShakeSystem::Get().IsShaking(Find("button_gift")); }
  int Money() { return app::GameData::Instane().Money(); }
};

TEST_F(MenuControllerTest, MoneyTextShowsTheStoredMoney) {
  struct Case {
    std::optional<int> stored;
    const char* text;
  };
  // The case with nothing stored has to come first, because the store keeps the values of the
  // later ones. Without a value the menu shows 1,000, and a negative amount shows as 0.
  for (const Case& c : {Case{std::nullopt, "1,000៛"}, Case{0, "0៛"}, Case{-40, "0៛"}, Case{999, "999៛"},
                        Case{1000000, "1,000,000៛"}}) {
    if (c.stored) store().SetInt("Money", *c.stored);
    LoadMenu();
    EXPECT_EQ(MoneyText(), c.text) << (c.stored ? *c.stored : 1000);
  }
}

TEST_F(MenuControllerTest, StartReplacesTheVideoHandlersPulsesPlayShowsTheBannerAndGoesHome) {
  int earlier = 0;
  // Registered before the menu starts, to show that the menu replaces the list and doesn't add to
  // it: the count must still be 0 once the event has been raised.
  VideoAdsManager::OnFinished.Add([&] { ++earlier; });
  video().SetReady(kPlacement, true);
  // Any state other than HOME will do, so that the check after the load proves the menu set it.
  GameSystem::Instane().gameState = GameState::GAMEOVER;

  LoadMenu();
  EXPECT_EQ(GameSystem::Instane().gameState, GameState::HOME);
  EXPECT_EQ(VideoAdsManager::OnFinished.size(), 1u) << "the menu's handler replaced the list";
  EXPECT_EQ(VideoAdsManager::onVideoAvailable.size(), 1u);
  EXPECT_TRUE(tween::TweenSystem::Get().IsTweening(Find("button_play")));
  EXPECT_TRUE(GiftShaking()) << "a video was ready when the menu started";
  VideoAdsManager::OnFinished.Invoke();
  EXPECT_EQ(earlier, 0);
}

// The table hides the banner; every start of the menu shows it again.
TEST_F(MenuControllerTest, EveryStartShowsTheBanner) {
  LoadMenu();
  Advance(1.2);  // a banner shows once its load has answered
  EXPECT_TRUE(Find("AdBanner").activeInHierarchy());
  GameSystem::Instane().adMobManager->adMobBanner->HideBanner();
  Frame();
  ASSERT_FALSE(Find("AdBanner").activeInHierarchy());
  LoadMenu();
  Advance(1.2);
  EXPECT_TRUE(Find("AdBanner").activeInHierarchy());
}

TEST_F(MenuControllerTest, WheelTurnsBySpeedTimesFrameTime) {
  LoadMenu();
  engine::HostObject& wheel = Find("wheel");
  // Read after the load, so whatever the wheel turned in those frames is left out.
  const float before = wheel.localEulerAngles().z;
  Advance(1.0);
  EXPECT_NEAR(wheel.localEulerAngles().z - before, screens::menu_layout::kWheelSpeed, 0.01f)
      << "speed degrees a second, counter-clockwise";
}

// The still menu moves only its decoration (the wheel, the play button's
// pulse, the gift's shake), which a browser shows at a slower pace; a tap
// sets something moving that is not.
TEST_F(MenuControllerTest, TheStillMenuMovesOnlyItsDecoration) {
  video().SetReady(kPlacement, true);
  LoadMenu();
  Advance(3);
  ASSERT_TRUE(GiftShaking());
  // Ambient changes are counted in both totals, so equal growth of the two means that everything
  // that changed was decoration.
  const std::uint64_t changes = engine().changeCount(), ambient = engine().ambientChangeCount();
  Advance(0.5);
  EXPECT_GT(engine().changeCount(), changes) << "the wheel turns";
  EXPECT_EQ(engine().changeCount() - changes, engine().ambientChangeCount() - ambient) << "and nothing else moves";
  ASSERT_TRUE(engine().FrameSystemsDue()) << "the pulse and the shake never rest";
  const std::optional<double> other = engine().FrameSystemsDueBesidesAmbient();
  // An empty answer means nothing else is waiting at all; otherwise the next need must be more
  // than 0.1 seconds away.
  EXPECT_TRUE(!other || *other > engine().time() + 0.1) << "nothing else needs frames";

  Tap("button_play");
  // One frame passes before the counters are read again, so what they show next is the animation
  // running and not the tap itself.
  Frame();
  const std::uint64_t tapped = engine().changeCount(), tapped_ambient = engine().ambientChangeCount();
  Frame();
  EXPECT_GT(engine().changeCount() - tapped, engine().ambientChangeCount() - tapped_ambient) << "the button's bobble";
  const std::optional<double> bobble = engine().FrameSystemsDueBesidesAmbient();
  ASSERT_TRUE(bobble);
  // A due time that isn't in the future means a frame is wanted at once.
  EXPECT_LE(*bobble, engine().time());
}

TEST_F(MenuControllerTest, GiftPaysOnlyForAVideoWatchedToTheEnd) {
  struct Case {
    ShowResult result;
    int paid;
  };
  // Each round loads the menu again with a video ready, so the shake is there for the tap to stop.
  // The money carries over from round to round, which is why it is compared with the amount
  // before.
  for (const Case& c : {Case{ShowResult::Finished, 1000}, Case{ShowResult::Skipped, 0}, Case{ShowResult::Failed, 0}}) {
    SCOPED_TRACE(adnetworks::video_network::ShowResultName(c.result));
    video().SetReady(kPlacement, true);
    LoadMenu();
    const int before = Money();
    ASSERT_TRUE(GiftShaking());

    Tap("button_gift");
    EXPECT_FALSE(GiftShaking()) << "the tap stops the shake at once";
    // The video starts only once the button's animation is over.
    Advance(kAfterAnimation);
    ASSERT_TRUE(video().showing().has_value());
    ASSERT_TRUE(video().EndShow(c.result));
    Advance(0.5);
    EXPECT_EQ(Money(), before + c.paid);
    // The menu isn't loaded again here, so the text must have followed the payment by itself.
    EXPECT_EQ(MoneyText(), util::MoneyDisplay(before + c.paid));
  }
}

TEST_F(MenuControllerTest, GiftWithoutAReadyVideoDoesNothing) {
  LoadMenu();
  // The count is compared as well as the current state, so a video that started and ended during
  // the wait would still be noticed.
  const int shows = video().showCount();
  TapAndWait("button_gift");
  Advance(1.0);
  EXPECT_EQ(video().showCount(), shows);
  EXPECT_FALSE(video().showing().has_value());
  EXPECT_EQ(Money(), 1000);
}

TEST_F(MenuControllerTest, GiftShakesWhileTheManagerReportsAReadyVideo) {
  LoadMenu();
  EXPECT_FALSE(GiftShaking());
  video().SetReady(kPlacement, true);
  Advance(2.1);  // the manager checks every 2 seconds
  EXPECT_TRUE(GiftShaking());
  // Raising the event directly stops the shake without waiting for the next check, which would
  // report the video as ready again.
  VideoAdsManager::onVideoAvailable.Invoke(false);
  EXPECT_FALSE(GiftShaking());
}

TEST_F(MenuControllerTest, StoreButtonsOpenThisAppsPages) {
  LoadMenu();
  TapAndWait("button_rate");
  TapAndWait("button_more_games");
  const auto& urls = engine().openedUrls();
  EXPECT_EQ(std::vector<std::string>(urls.begin(), urls.end()),
            (std::vector<std::string>{app::menu_config::kRateURL, app::menu_config::kMoreGameURL}));
}

TEST_F(MenuControllerTest, ButtonActionsWaitForTheAnimation) {
  LoadMenu();
  Tap("button_play");
  // The action falls between 0.3 and 0.4 seconds after the tap.
  Advance(0.3);
  EXPECT_FALSE(Visible("panel_level_select"));
  Advance(0.1);
  EXPECT_TRUE(Visible("panel_level_select"));
}

// Each press of the back key acts once, however long it is held: the first
// asks to quit, the next one cancels the question, the one after asks again.
TEST_F(MenuControllerTest, EachBackPressAsksToQuitOrCancelsTheQuestion) {
  LoadMenu();
  // The second round shows that cancelling leaves the menu able to ask again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HoldBackKey();
    // The key is held over many frames; if it acted in each of them, the question would open and
    // close by turns.
    Advance(0.2);
    ASSERT_TRUE(dialog().isShowing()) << "the question stays while the key is held";
    const dialog::DialogContent& d = *dialog().content();
    EXPECT_TRUE(d.two_buttons);
    EXPECT_EQ(d.title, "\u200B\u1796\u17d0\u178f\u17cf\u1798\u17b6\u1793 !");
    EXPECT_EQ(d.message, "តើអ្នកប្រាកដជាចង់  បិទល្បែងនេះមែនទេ\u200B  ?");
    EXPECT_EQ(d.confirm_label, "យល់ព្រម");
    EXPECT_EQ(d.cancel_label, "មិនយល់ព្រម");
    // The release needs a frame of its own, or the next press would be taken for the same one.
    HoldBackKey(false);
    Frame();

    HoldBackKey();
    Advance(0.2);
    EXPECT_FALSE(dialog().isShowing()) << "a press on the question cancels it";
    HoldBackKey(false);
    Frame();
    EXPECT_FALSE(engine().quitRequested()) << "cancel leaves the menu as it was";
    EXPECT_EQ(engine().screenName(), "Menu");
  }
}

TEST_F(MenuControllerTest, ConfirmingTheQuitQuestionEndsTheApp) {
  LoadMenu();
  HoldBackKey();
  Frame();
  HoldBackKey(false);
  Tap("DialogConfirm");
  EXPECT_TRUE(engine().quitRequested());
}

// A press on an open panel closes the panel and nothing else, however long
// the key stays down; the next press reaches the menu.
TEST_F(MenuControllerTest, ABackPressOnAPanelClosesOnlyThePanel) {
  struct Case {
    const char* button;
    const char* panel;
    GameState state;
  };
  // Both panels must give the same result, though each sets its own state when it opens.
  for (const Case& c : {Case{"button_play", "panel_level_select", GameState::MODESELECT},
                        Case{"button_settings", "panel_setting", GameState::SETTING}}) {
    SCOPED_TRACE(c.panel);
    LoadMenu();
    TapAndWait(c.button);
    ASSERT_TRUE(Visible(c.panel));
    ASSERT_EQ(GameSystem::Instane().gameState, c.state);

    HoldBackKey();
    Frame();
    // The state goes back at the press itself, while the panel leaves the screen only after its
    // closing animation.
    EXPECT_EQ(GameSystem::Instane().gameState, GameState::HOME);
    Advance(kAfterAnimation);
    EXPECT_FALSE(Visible(c.panel));
    EXPECT_FALSE(dialog().isShowing()) << "the held key does not go on to the menu";
    HoldBackKey(false);
    Frame();

    HoldBackKey();
    Frame();
    EXPECT_TRUE(dialog().isShowing());
    HoldBackKey(false);
    // Answered here so that no question is left open when the next case loads the menu.
    dialog().Answer(dialog::DialogChoice::Cancel);
  }
}

// The settings panel stays on screen while its close button animates; a
// press in that time is the menu's, and the panel still closes once.
TEST_F(MenuControllerTest, APressWhileTheSettingsPanelClosesReachesTheMenu) {
  LoadMenu();
  TapAndWait("button_settings");
  Tap("setting_close");
  // Proves that the close is still running; were the panel already gone, the press below would
  // test nothing new.
  ASSERT_TRUE(Visible("panel_setting"));
  HoldBackKey();
  Frame();
  HoldBackKey(false);
  EXPECT_TRUE(dialog().isShowing());
  Advance(kAfterAnimation);
  EXPECT_FALSE(Visible("panel_setting"));
}

// A video result that arrives while the table is shown must not reach the
// menu that registered for it (under AddressSanitizer a call would touch
// freed memory), and pays nothing.
TEST_F(MenuControllerTest, VideoResultsAfterTheMenuIsGoneReachNothing) {
  video().SetReady(kPlacement, true);
  LoadMenu();
  TapAndWait("button_gift");
  // The video has to be under way before the screen changes, so that its result is still to come
  // when the menu is gone.
  ASSERT_TRUE(video().showing().has_value());

  engine().LoadScreen("GamePlay");
  Frame();
  // The missing canvas proves that the menu was destroyed before the result arrives.
  ASSERT_EQ(engine().FindObject("menu_canvas"), nullptr);
  ASSERT_TRUE(video().EndShow(ShowResult::Finished));
  Advance(0.5);
  // Both events are raised by hand as well, so a handler left on either list would be called even
  // if the manager passed nothing on.
  VideoAdsManager::onVideoAvailable.Invoke(true);
  VideoAdsManager::OnFinished.Invoke();
  // Nothing was stored, so 1,000 is the starting money, and a gift paid by mistake would make it
  // 2,000.
  EXPECT_EQ(Money(), 1000);
}

}  // namespace
