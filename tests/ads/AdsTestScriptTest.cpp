#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The real binary on the ad test screen, driven by a script as a maintainer
// would drive it by hand: every ad kind is loaded, shown and finished.
class AdsTestScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("FIVECARD_BIN");
    if (!bin) GTEST_SKIP() << "FIVECARD_BIN is not set (ctest sets it)";
    binary_ = bin;
    dir_ = fs::temp_directory_path() / ("fivecard-ads-script-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Runs the script; returns the exit status, and stdout's and stderr's lines.
  int Run(const std::string& script, std::vector<std::string>& out, std::vector<std::string>& err) {
    const fs::path script_file = dir_ / "script.txt";
    std::ofstream(script_file) << script;
    const fs::path err_file = dir_ / "stderr.txt";
    const std::string command = "'" + binary_ + "' --screen AdsTest --headless --seed 1 --data-dir '" +
                                (dir_ / "data").string() + "' --script '" + script_file.string() + "' 2>'" +
                                err_file.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    const int status = ::pclose(pipe);
    out = SplitLines(text);
    std::ifstream in(err_file);
    std::stringstream err_text;
    err_text << in.rdbuf();
    err = SplitLines(err_text.str());
    return status;
  }

  static std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Whether `expected` appears in `lines` in this order (other lines between).
  static ::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                            const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const std::string& want : expected) {
      while (at < lines.size() && lines[at] != want) ++at;
      if (at == lines.size()) return ::testing::AssertionFailure() << "missing, or out of order: \"" << want << "\"";
      ++at;
    }
    return ::testing::AssertionSuccess();
  }

  std::string binary_;
  fs::path dir_;
};

TEST_F(AdsTestScriptTest, EveryAdKindLoadsShowsAndFinishes) {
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
  std::vector<std::string> out;
  std::vector<std::string> err;
  const int status = Run(script, out, err);
  ASSERT_EQ(status, 0) << ::testing::PrintToString(std::vector<std::string>(
      err.begin(), err.end()));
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
  EXPECT_EQ(first["ads"]["mobile"]["loads"]["banner"], 2);
  EXPECT_EQ(first["ads"]["video"]["initialized"], true);
  EXPECT_TRUE(first["gameState"].is_null()) << "nothing on this screen creates the app system";

  const nlohmann::json last = nlohmann::json::parse(out[1]);
  EXPECT_EQ(last["ads"]["mobile"]["loads"]["interstitial"], 4);
  EXPECT_EQ(last["ads"]["mobile"]["interstitialOnScreen"], false);
  EXPECT_EQ(last["ads"]["video"]["showing"], nullptr);
  EXPECT_NE(last.dump().find(R"("name":"BonusText","text":"1")"), std::string::npos) << "one finished video";
}

}  // namespace
