// A seeded random player of the whole headless app: it taps every element
// the dump lists (hidden or not), holds and lets go of the back key, answers
// dialogs, steers the ad networks, waits from nothing to minutes and
// restarts the program on the same folder. After every command the money
// must be in range, must have changed only by what the table settled (a
// table dealing a kept game again settles for nothing) or by a finished
// gift, and the money shown must be the money stored.
//
// The seed is fixed, so that a failure repeats; FIVECARD_MONKEY_SEED=N plays
// another game. A failure names the seed and the commands that led to it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Text.h"
#include "runner/AdsCommands.h"
#include "runner/DialogAutomation.h"
#include "runner/Dump.h"
#include "runner/ScriptCommands.h"
#include "runner/StoreSetup.h"
#include "screens/Screens.h"
#include "support/TempFolder.h"
#include "util/MoneyFormat.h"
#include "util/Motion.h"

namespace {

using nlohmann::json;

// The same play in every build: the sanitizers watch each command of it.
constexpr int kCommands = 1500;
constexpr int kGift = 1000;

// The program as main runs it, on `folder`, opening on the menu.
class App {
 public:
  App(const std::string& folder, std::uint64_t seed) {
    store::OpenedStore opened = runner::OpenGameStore(folder);
    engine::EngineOptions options;
    options.seed = seed;
    options.echo_log = false;
    engine_ = std::make_unique<engine::Engine>(backend_, std::move(opened.store), options);
    screens::RegisterScreens(*engine_);
    engine_->LoadScreen("Menu");
    engine_->Step(0);
    runner::RegisterCoreCommands(commands_);
    runner::RegisterDialogCommands(commands_);
    runner::RegisterAdsCommands(commands_);
  }

  void Run(const std::string& line) {
    runner::CommandContext context{*engine_, backend_, out_};
    commands_.Execute(line, context, errors_);
    out_.str("");
    errors_.str("");
  }
  bool quit() const { return engine_->quitRequested(); }
  engine::Engine& engine() { return *engine_; }

 private:
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Engine> engine_;
  runner::ScriptCommands commands_;
  std::ostringstream out_;
  std::ostringstream errors_;
};

// Every element name, and apart the buttons that are shown.
void CollectNames(const json& element, bool shown, std::vector<std::string>& names, std::vector<std::string>& buttons) {
  names.push_back(element["name"]);
  shown = shown && element.value("active", false);
  if (shown && element.value("button", false)) buttons.push_back(element["name"]);
  if (element.contains("children"))
    for (const json& child : element["children"]) CollectNames(child, shown, names, buttons);
}

// The money shown on screen, or empty while no screen has shown it yet or
// it is still counting to a new amount (the speed switch may have set the
// motions going).
std::string ShownMoney(engine::Engine& engine) {
  engine::HostObject* element = engine.FindObject("money_text");
  if (!element || !element->activeInHierarchy()) return "";
  if (util::Motion::Get().IsMoving(*element)) return "";
  const engine::Text* text = element->GetComponent<engine::Text>();
  return text ? text->text() : "";
}

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {}

  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
  bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }

  // The next command, for a screen whose dump lists `names`, of which
  // `buttons` are shown buttons: mostly those, so that play gets somewhere.
  std::string Next(const std::vector<std::string>& names, const std::vector<std::string>& buttons, bool dialog) {
    // A dialog up is mostly answered: it holds up everything else.
    if (dialog && Chance(40)) return Pick(std::vector<std::string>{"dialog confirm", "dialog cancel", "dialog close"});
    // Now and then a tap that moves a game on, so that games are played
    // to their end often enough to settle.
    if (Chance(40)) {
      static const std::vector<std::string> kMoves{"button_play",
                                                   "stake0",
                                                   "stake1",
                                                   "stake2",
                                                   "stake3",
                                                   "button_gift",
                                                   "seat0_down0",
                                                   "seat0_down1",
                                                   "seat0_down2",
                                                   "seat0_down3",
                                                   "seat0_down4",
                                                   "seat1",
                                                   "seat2",
                                                   "seat3",
                                                   "button_play_again",
                                                   "AdInterstitialClose",
                                                   "AdRewardedVideoClose"};
      return "tap " + Pick(kMoves);
    }
    const std::size_t roll = Below(100);
    if (roll < 45 && !buttons.empty()) return "tap " + Pick(buttons);
    if (roll < 55) return "tap " + Pick(names);
    if (roll < 70) return "wait " + Pick(std::vector<std::string>{"0", "0.02", "0.1", "0.4", "1", "1.3", "2.5", "6"});
    if (roll < 71) return "wait " + Pick(std::vector<std::string>{"30", "90", "240"});
    // Held only now and then, and never for long: a held key closes every
    // panel in every frame.
    if (roll < 76) return roll == 71 ? "key back down" : "key back up";
    if (roll < 81) return Pick(std::vector<std::string>{"dialog confirm", "dialog cancel", "dialog close"});
    if (roll < 84) return "drag " + Pick(names) + " " + Pick(std::vector<std::string>{"-400 0", "300 0", "0 50"});
    return "ads " + Pick(std::vector<std::string>{
                        "show finished", "show skipped", "show failed", "video ready", "video unready",
                        "video autofill off", "video autofill on", "next-load fail", "next-load rewarded fail",
                        "next-load ok", "next-load interstitial fail", "video supported off", "video supported on"});
  }

 private:
  std::mt19937_64 random_;
};

// A table dealing a kept game again, which moves no money.
bool Replaying(const json& dump) { return dump.contains("table") && !dump["table"]["replay"].is_null(); }

// The money after the settlements in `after` that `before` did not have.
long Settled(long money, const json& before, const json& after) {
  const json none = json::object();
  const json& old_results = before.contains("table") ? before["table"]["results"] : none;
  if (!after.contains("table") || Replaying(after)) return money;
  for (const auto& [id, result] : after["table"]["results"].items()) {
    if (old_results.contains(id) && old_results[id] == result) continue;
    const long paid = result["water"].get<long>() * result["moneyPerWater"].get<long>();
    money = std::clamp<long>(money + paid, 0, INT_MAX);
  }
  return money;
}

// True when `command` tapped an opponent in the table's last frame: the
// settlement was made, and the screen switched before any dump could show
// its result. What it paid is then only known to be a whole number of
// waters (at most 20 either way) at the table's stake.
bool SettledInTheLastFrame(long money, long stored, const json& before, const json& after, const std::string& command) {
  if (!before.contains("table") || after.contains("table") || Replaying(before)) return false;
  if (command.size() != 9 || command.rfind("tap seat", 0) != 0 || command[8] < '1' || command[8] > '3') return false;
  const json& table = before["table"];
  const int seat = command[8] - '0';
  if (!table["IsCanOpenAICards"].get<bool>() || table["seats"][seat]["IsChecked"].get<bool>()) return false;
  const int level = before["store"].value("MoneyPlay", 0);
  const long stake = app::GameData::kStakes.at(static_cast<std::size_t>(level));
  for (long waters = -20; waters <= 20; ++waters)
    if (stored == std::clamp<long>(money + waters * stake, 0, INT_MAX)) return true;
  return false;
}

TEST(MonkeyTest, RandomPlayKeepsEveryRielAccountedFor) {
  const char* seed_text = std::getenv("FIVECARD_MONKEY_SEED");
  const std::uint64_t seed = seed_text ? std::strtoull(seed_text, nullptr, 10) : 2026;
  testing_support::TempFolder folder;
  // Enough for the four smallest stakes, so that the tables vary.
  runner::OpenGameStore(folder.path()).store->SetInt("Money", 50'000);
  Monkey monkey(seed);
  auto app = std::make_unique<App>(folder.path(), seed);
  std::deque<std::string> recent;
  json before = runner::DumpState(app->engine());
  long money = before["store"].value("Money", 1000);
  int settlements = 0;
  int gifts = 0;
  int tables = 0;

  for (int i = 0; i < kCommands; ++i) {
    std::vector<std::string> names;
    std::vector<std::string> buttons;
    for (const char* part : {"elements", "persistent"})
      for (const json& element : before[part]) CollectNames(element, true, names, buttons);
    std::string command = monkey.Chance(1) ? "restart" : monkey.Next(names, buttons, !before["dialog"].is_null());
    recent.push_back(command);
    if (recent.size() > 25) recent.pop_front();
    const auto context = [&] {
      std::string text = "seed " + std::to_string(seed) + ", command " + std::to_string(i) + "; the last ones:";
      for (const std::string& c : recent) text += "\n  " + c;
      return text;
    };

    if (command == "restart") {
      app.reset();
      app = std::make_unique<App>(folder.path(), seed + static_cast<std::uint64_t>(i));
    } else {
      app->Run(command);
      if (app->quit()) {  // the quit dialog was confirmed: start again
        app.reset();
        app = std::make_unique<App>(folder.path(), seed + static_cast<std::uint64_t>(i));
      }
    }
    const json after = runner::DumpState(app->engine());
    const long stored = after["store"].value("Money", 1000);
    ASSERT_GE(stored, 0) << context();
    ASSERT_LE(stored, INT_MAX) << context();
    const long settled = Settled(money, before, after);
    const bool gift = stored == std::min<long>(settled + kGift, INT_MAX) && before["screen"] == "Menu";
    const bool unseen = SettledInTheLastFrame(money, stored, before, after, command);
    ASSERT_TRUE(stored == settled || gift || unseen)
        << "money went from " << money << " to " << stored << "; settlements give " << settled << "\n"
        << context();
    const std::string shown = ShownMoney(app->engine());
    if (!shown.empty()) {
      ASSERT_EQ(shown, util::MoneyDisplay(stored)) << context();
    }
    settlements += settled != money || unseen;
    gifts += gift && stored != settled;
    tables += after["screen"] == "GamePlay" && before["screen"] != "GamePlay";
    money = stored;
    before = after;
  }
  RecordProperty("settlements", settlements);
  RecordProperty("gifts", gifts);
  RecordProperty("tables", tables);
  EXPECT_GT(settlements, 0) << "the play reached no settlement: the monkey tested nothing of the table";
}

}  // namespace
