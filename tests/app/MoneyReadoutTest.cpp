/*
 * Checks how MoneyReadout::Show brings an amount onto a Text. The first amount is written at once,
 * and later ones are counted to over several frames by the shared Motion, with a coin sound when
 * the money rises. The fixture gathers both effects, the sounds asked for and the amounts seen on
 * the way, so a test calls Show and then looks at what was played and displayed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MoneyReadout.h"
#include "audio/AudioPrefab.h"
#include "audio/AudioSystem.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"
#include "util/AnimationConstants.h"
#include "util/MoneyFormat.h"
#include "util/Motion.h"

namespace {

using app::MoneyReadout;

class MoneyReadoutTest : public testing_support::HeadlessTest {
 protected:
  // The audio prefab is registered before AudioSystem is first asked for. The readout then goes on
  // the same host as the text, which is what makes Show count instead of just writing.
  MoneyReadoutTest() {
    audio::RegisterAudioPrefab(engine().resources(), {});
    // Heard whether or not the game's own sounds have one by this name.
    audio::AudioSystem::Instance().audio_sources.push_back(std::make_shared<playback::AudioClip>("coin", 0.3f));
    text_ = &engine().CreateObject("money_text").AddComponent<engine::Text>();
    text_->host().AddComponent<MoneyReadout>();
  }
  engine::Text& text() { return *text_; }
  // The sounds asked for since the last call.
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const engine::AudioEvent& e : backend().audio().plays()) names.push_back(e.clip);
    backend().audio().Clear();
    return names;
  }
  // The amounts the text reads frame by frame for `seconds`.
  std::vector<std::string> Watch(double seconds) {
    std::vector<std::string> seen;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      Frame();
      // An amount that stays for several frames is kept once, so the size of the result tells how
      // many changes were seen.
      if (seen.empty() || seen.back() != text().text()) seen.push_back(text().text());
    }
    return seen;
  }

 private:
  engine::Text* text_;
};

TEST_F(MoneyReadoutTest, TheFirstAmountShowsAtOnceAndEachNextIsCountedTo) {
  // The speed is set explicitly because with the motions off there would be no counting to watch.
  util::Motion::Get().SetSpeed(util::MotionSpeed::Normal);
  MoneyReadout::Show(text(), 1000);
  EXPECT_EQ(text().text(), "1,000៛") << "nothing to count from";

  EXPECT_TRUE(Played().empty());
  MoneyReadout::Show(text(), 2000);
  EXPECT_EQ(text().text(), "1,000៛") << "counting starts where it stands";
  EXPECT_EQ(Played(), std::vector<std::string>{"coin"}) << "the money rises";
  // The 0.05 s beyond kTime lets the last step land on the exact target.
  const std::vector<std::string> up = Watch(util::anim::count::kTime + 0.05);
  EXPECT_GT(up.size(), 10u) << "many amounts on the way";
  EXPECT_EQ(up.back(), "2,000៛");

  // Down to nothing, and a new amount while counting carries on from the
  // amount shown.
  MoneyReadout::Show(text(), 0);
  EXPECT_TRUE(Played().empty()) << "no coin for a loss";
  // Stopped midway, the text must show neither end, which proves that the next Show interrupts a
  // count still running.
  Watch(util::anim::count::kTime / 2);
  const std::string halfway = text().text();
  EXPECT_NE(halfway, "2,000៛");
  EXPECT_NE(halfway, "0៛");
  MoneyReadout::Show(text(), 500);
  EXPECT_EQ(text().text(), halfway) << "no jump when the target changes";
  EXPECT_EQ(Watch(util::anim::count::kTime + 0.05).back(), "500៛");
  // The replaced count must not linger: once the second has ended, nothing moves on this host.
  EXPECT_FALSE(util::Motion::Get().IsMoving(text().host()));
}

TEST_F(MoneyReadoutTest, WithTheMotionsOffOrWithoutAReadoutTheAmountShowsAtOnce) {
  util::Motion::Get().SetSpeed(util::MotionSpeed::Off);
  MoneyReadout::Show(text(), 1000);
  // A second amount is needed here, since the first is written at once at any speed.
  MoneyReadout::Show(text(), 1500);
  EXPECT_EQ(text().text(), "1,500៛");
  // This text has no MoneyReadout on its host, so even at Normal speed the step from 0 to 70 is
  // written directly.
  auto& bare = engine().CreateObject("bare").AddComponent<engine::Text>();
  util::Motion::Get().SetSpeed(util::MotionSpeed::Normal);
  MoneyReadout::Show(bare, 0);
  EXPECT_EQ(bare.text(), util::MoneyDisplay(0));
  MoneyReadout::Show(bare, 70);
  EXPECT_EQ(bare.text(), "70៛");
}

}  // namespace
