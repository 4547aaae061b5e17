/*
 * Reports the history panels of the menu screen by finding each panel's object by name and reading
 * what its component shows. The panels are handled one by one, so a missing one costs only its own
 * key. The values come from the panels and not from the store, so they can differ from a store
 * that has changed since.
 */
#include "runner/HistoryDump.h"

#include "app/ScreenNames.h"
#include "game/HistoryPanel.h"
#include "game/MoneyPlot.h"
#include "game/PastGamePanel.h"
#include "game/StatisticsPanel.h"
#include "platform/engine/Engine.h"
#include "screens/HistoryLayout.h"

namespace runner {
namespace {

namespace L = screens::history_layout;

// Null both when no object has the name and when the object lacks the component, so a caller needs
// one test.
template <class Panel>
Panel* Find(engine::Engine& engine, const char* name) {
  engine::HostObject* host = engine.FindObject(name);
  return host ? host->GetComponent<Panel>() : nullptr;
}

nlohmann::json PlotJson(const game::MoneyPlot::Shown& plot) {
  nlohmann::json between = nlohmann::json::array();
  for (const game::MoneyPlot::Shown::Between& b : plot.between)
    between.push_back({{"game", b.game}, {"from", b.from}, {"to", b.to}});
  return {
      {"numbers", plot.numbers}, {"money", plot.money}, {"stakes", plot.stakes}, {"stakeChanges", plot.stakeChanges},
      {"low", plot.low},         {"high", plot.high},   {"levels", plot.levels},
      {"between", between}};
}

}  // namespace

void DumpHistory(engine::Engine& engine, nlohmann::json& out) {
  // On other screens none of the three keys is written, not even as null.
  if (engine.screenName() != app::kMenuScreen) return;
  if (auto* statistics = Find<game::StatisticsPanel>(engine, L::kStatisticsPanel)) {
    const store::HistoryTotals& t = statistics->shown();
    // "open" asks the whole hierarchy: a panel under an inactive parent counts as closed even if
    // its own flag is on.
    out["statistics"] = {{"open", statistics->host().activeInHierarchy()},
                         {"games", t.games},
                         {"won", t.won},
                         {"lost", t.lost},
                         {"drawn", t.drawn},
                         {"net", t.net},
                         {"biggestWin", t.biggestWin},
                         {"biggestLoss", t.biggestLoss},
                         {"booms", t.booms},
                         {"bestSplits", t.bestChosen},
                         {"hinted", t.hinted},
                         {"plot", statistics->plot ? PlotJson(statistics->plot->shown()) : nlohmann::json()}};
  }
  if (auto* history = Find<game::HistoryPanel>(engine, L::kHistoryPanel)) {
    nlohmann::json rows = nlohmann::json::array();
    // Each row has the raw playedAt beside the panel's own text for it, so the formatting can be
    // checked against its source.
    for (const store::GameLine& game : history->shown())
      rows.push_back({{"number", game.number},
                      {"playedAt", game.playedAt},
                      {"time", game::HistoryPanel::TimeText(game.playedAt)},
                      {"stake", game.stake},
                      {"result", game.result}});
    out["history"] = {{"open", history->host().activeInHierarchy()}, {"rows", rows}};
  }
  if (auto* past = Find<game::PastGamePanel>(engine, L::kPastPanel)) {
    // The panel may have no game to show; "number" is then null while "open" is still reported.
    const auto& shown = past->shown();
    out["pastGame"] = {{"open", past->host().activeInHierarchy()},
                       {"number", shown ? nlohmann::json(shown->number) : nlohmann::json()}};
  }
}

}  // namespace runner
