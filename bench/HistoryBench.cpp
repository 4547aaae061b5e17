#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/Catalogue.h"
#include "game/StandardDeck.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "rules/OpponentArrangement.h"
#include "rules/SeededRandom.h"
#include "rules/Shuffle.h"
#include "screens/HistoryLayout.h"
#include "screens/Screens.h"
#include "store/GameHistory.h"
#include "store/OpenStoreFile.h"
#include "store/SqliteStore.h"

namespace {

namespace L = screens::history_layout;
const art::Catalogue kPictures{};

// A store holding every game the record keeps, each dealt from its own seed
// and settled against all three opponents, the stake changing now and then.
class FullRecord {
 public:
  FullRecord() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/fivecard-history-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    store::SqliteStore store(path());
    std::vector<store::GameRecord> games;
    std::vector<rules::Card> deck = game::StandardDeck::Make();
    rules::SeededRandom random(7);
    int money = 1'000'000;
    for (int n = 0; n < store::GameHistory::kKeptGames; ++n) {
      store::GameRecord g;
      g.playedAt = 1'700'000'000 + n * 60;
      constexpr int kStakes[] = {100, 500, 1000};
      g.stake = kStakes[(n / 500) % 3];
      g.seed = random.Next();
      g.deck = deck;
      rules::ShuffleDeck(deck, g.seed);
      g.deal.assign(deck.begin(), deck.begin() + 20);
      for (int s = 0; s < 4; ++s) {
        rules::Hand hand;
        for (int i = 0; i < 5; ++i) hand[static_cast<std::size_t>(i)] = g.deal[static_cast<std::size_t>(s + 4 * i)];
        const rules::Positions down =
            s == 0 ? rules::Without(rules::At(3) | rules::At(4)) : rules::ArrangeOpponent(hand).downPositions;
        store::GameRecord::Groups groups;
        for (int i = 0; i < 5; ++i)
          (rules::Holds(down, i) ? groups.down : groups.up).push_back(hand[static_cast<std::size_t>(i)]);
        if (s == 0) g.player = groups;
        else g.opponents[static_cast<std::size_t>(s - 1)] = groups;
      }
      g.moneyBefore = money;
      for (auto& w : g.waters) {
        w = static_cast<int>(random.Below(7)) - 3;
        money += *w * g.stake;
      }
      g.moneyAfter = money;
      g.bestUp = g.player.up;
      g.expectedChosen = 0.1 * static_cast<double>(random.Below(10));
      g.expectedBest = 0.9;
      games.push_back(std::move(g));
    }
    store.Apply({{.key = "Money", .amount = money}}, &games);
  }
  ~FullRecord() { std::filesystem::remove_all(folder_); }
  std::string path() const { return folder_ + "/store.db"; }

 private:
  std::string folder_;
};

// The menu on that store, in a headless engine, drawn by the software renderer.
class Menu {
 public:
  explicit Menu(const FullRecord& record) {
    engine::EngineOptions options;
    options.echo_log = false;
    engine_ = std::make_unique<engine::Engine>(backend_, store::OpenStoreFile(record.path()).store, options);
    screens::RegisterScreens(*engine_);
    engine_->LoadScreen("Menu");
    for (int i = 0; i < 30; ++i) engine_->Step(engine::HeadlessBackend::kFrame);
  }
  engine::Engine& engine() { return *engine_; }
  engine::HostObject& Find(const char* name) { return *engine_->FindObject(name); }

 private:
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Engine> engine_;
};

// From the tap's action to the panel drawn: the totals of every game kept
// and the last hundred read from the store, the figures and the plot laid
// out, a frame run and drawn.
void BM_OpenStatistics(benchmark::State& state) {
  const FullRecord record;
  Menu menu(record);
  sdl::OffscreenRenderer offscreen(kPictures);
  engine::HostObject& panel = menu.Find(L::kStatisticsPanel);
  panel.SetActive(true);  // pictures painted and texts rendered once, as after the first opening
  offscreen.Draw(menu.engine());
  panel.SetActive(false);
  for (auto _ : state) {
    panel.SetActive(true);
    menu.engine().Step(engine::HeadlessBackend::kFrame);
    offscreen.Draw(menu.engine());
    state.PauseTiming();
    panel.SetActive(false);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenStatistics)->Unit(benchmark::kMillisecond);

// A panel opened and closed without drawing: what it costs itself to read
// the store and fill its elements (the statistics; the history's 50 rows).
void BM_FillPanel(benchmark::State& state, const char* name) {
  const FullRecord record;
  Menu menu(record);
  engine::HostObject& panel = menu.Find(name);
  for (auto _ : state) {
    panel.SetActive(true);
    panel.SetActive(false);
  }
}
BENCHMARK_CAPTURE(BM_FillPanel, statistics, L::kStatisticsPanel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPanel, history, L::kHistoryPanel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
