/*
 * Starts the game binary on its ad test screen, feeds it a script of taps, waits and ad commands,
 * and judges the run from outside by its output. The event lines on stderr must contain the
 * expected ones in order, and the two JSON dumps on stdout give the state before the first tap and
 * after the last ad. Script and expectations go together: a step added or moved in the script
 * changes the event list, the load counts or both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/BinaryRun.h"

namespace {

// The real binary on the ad test screen, driven by a script as a maintainer
// would drive it by hand: every ad kind is loaded, shown and finished.
class AdsTestScriptTest : public ::testing::Test {
 protected:
  // Whether `expected` appears in `lines` in this order (other lines between).
  static ::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                            const std::vector<std::string>& expected) {
    // Moves only forward through `lines` and over all expected texts. For the lines A, B, A the
    // expectation A, A holds, while B, B fails.
    std::size_t at = 0;
    for (const std::string& want : expected) {
      while (at < lines.size() && lines[at] != want) ++at;
      if (at == lines.size()) return ::testing::AssertionFailure() << "missing, or out of order: \"" << want << "\"";
      // Steps past the match, so that a text expected twice, such as the opening of an ad, needs
      // two separate lines.
      ++at;
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(AdsTestScriptTest, EveryAdKindLoadsShowsAndFinishes) {
  // The waits are part of the test: 1.2 s lets a mobile load answer, 5.3 s lets the mobile video
  // pay its reward, and 2.1 s lets the other network's video become ready. Shorter ones could tap
  // before there is anything to show.
  const std::string script = R"(# the rewarded-video network fills only when told to
ads video autofill off
wait 1.2
dump
# banner: shown after a fresh load, tapped, hidden
tap ShowBannerButton
wait 1.2
tap AdBanner
wait 1.5
tap HideBannerButton
# interstitial: the one loaded at start is shown and closed
tap ShowInterstitialButton
wait 0.3
tap AdInterstitialClose
wait 0.3
# none loaded now: the button requests one, which fails, then one that loads
ads next-load interstitial fail No fill
tap ShowInterstitialButton
wait 1.2
tap ShowInterstitialButton
wait 1.2
tap ShowInterstitialButton
wait 0.3
tap AdInterstitialClose
wait 0.3
# mobile rewarded video, watched to its end
tap VideoAdsButton
wait 5.3
tap AdRewardedVideoClose
wait 0.3
# the other network's video: finished, skipped, failed
ads show finished
ads video ready
wait 2.1
tap ShowVideoButton
ads show finished
wait 0.3
ads video ready
wait 2.1
tap ShowVideoButton
ads show skipped
wait 0.3
ads video ready
wait 2.1
tap ShowVideoButton
ads show failed
wait 0.3
dump
quit
)";
  testing_support::TempFolder folder;
  // The script provokes this error itself: its first `ads show finished` comes before the other
  // network shows a video.
  const testing_support::BinaryRun run = testing_support::RunFivecard(folder, "--screen AdsTest --seed 1", script,
                                                                      {"error: ads: no rewarded video is showing"});
  const std::vector<std::string>& out = run.out;
  const std::vector<std::string>& err = run.err;
  ASSERT_EQ(run.status, 0) << ::testing::PrintToString(err);
  // Stops the test here if a dump is lacking, because both entries are indexed and parsed below.
  ASSERT_EQ(out.size(), 2u) << "two dumps";

  EXPECT_TRUE(InOrder(err, {
                               "HandleAdLoaded event received",
                               "HandleRewardBasedVideoLoaded event received",
                               // banner tapped
                               "HandleAdOpened event received",
                               "HandleAdLeavingApplication event received",
                               "HandleAdClosed event received",
                               // interstitial shown and closed
                               "HandleAdOpened event received",
                               "HandleAdClosed event received",
                               "HandleFailedToReceiveAd event received with message: No fill",
                               "HandleAdLoaded event received",
                               "HandleAdOpened event received",
                               "HandleAdClosed event received",
                               // rewarded video
                               "HandleRewardBasedVideoOpened event received",
                               "HandleRewardBasedVideoStarted event received",
                               "HandleRewardBasedVideoRewarded event received for 10 coins",
                               "HandleRewardBasedVideoClosed event received",
                               "error: ads: no rewarded video is showing",
                               "OnFinished",
                               "OnSkipped",
                               "OnFailed",
                           }));

  const nlohmann::json first = nlohmann::json::parse(out[0]);
  EXPECT_EQ(first["screen"], "AdsTest");
  // This dump precedes the first tap, so both banner loads come from the start of the screen.
  EXPECT_EQ(first["ads"]["mobile"]["loads"]["banner"], 2);
  EXPECT_EQ(first["ads"]["video"]["initialized"], true);
  // `first` is const, and operator[] on a const json requires the key to exist, so the dump has to
  // write a null game state rather than leave it out.
  EXPECT_TRUE(first["gameState"].is_null()) << "nothing on this screen creates the app system";

  const nlohmann::json last = nlohmann::json::parse(out[1]);
  // Two loads from the start and two from taps with nothing loaded, one failing and one
  // succeeding. The taps that show a loaded interstitial add none.
  EXPECT_EQ(last["ads"]["mobile"]["loads"]["interstitial"], 4);
  EXPECT_EQ(last["ads"]["mobile"]["interstitialOnScreen"], false);
  EXPECT_EQ(last["ads"]["video"]["showing"], nullptr);
  // The search relies on `dump()` writing no spaces and sorting keys by name. A new key that sorts
  // between "name" and "text" would break the match. The skipped and the failed video must not
  // raise the number.
  EXPECT_NE(last.dump().find(R"("name":"BonusText","text":"1")"), std::string::npos) << "one finished video";
}

}  // namespace
