/*
 * Fills the statistics panel's labels and money plot when it opens. The totals are first copied
 * into shown_ and the figures written from that copy, so shown() keeps matching the labels until
 * the next opening. Labels left unwired are skipped.
 */
#include "game/StatisticsPanel.h"

#include <string>

#include "app/GameData.h"
#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "game/HistoryPanel.h"
#include "game/MoneyPlot.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "store/GameHistory.h"
#include "util/MoneyFormat.h"

namespace game {
namespace {

void Set(engine::Text* text, const std::string& value) {
  if (text) text->set_text(value);
}

}  // namespace

void StatisticsPanel::SetAmount(engine::Text* text, std::int64_t amount) const {
  if (!text) return;
  text->set_text(util::SignedRielText(amount));
  text->set_color(amount > 0 ? winColour : amount < 0 ? loseColour : evenColour);
}

void StatisticsPanel::Opened() {
  store::GameHistory* record = app::GameData::History();
  // There may be no record; default totals are then shown in its place.
  shown_ = record ? record->Totals() : store::HistoryTotals{};
  Set(games, std::to_string(shown_.games));
  Set(won, std::to_string(shown_.won));
  Set(drawn, std::to_string(shown_.drawn));
  Set(lost, std::to_string(shown_.lost));
  SetAmount(net, shown_.net);
  SetAmount(biggestWin, shown_.biggestWin);
  SetAmount(biggestLoss, shown_.biggestLoss);
  Set(booms, std::to_string(shown_.booms));
  // Written as a pair and not divided, so a hinted count of 0 needs no special case.
  Set(bestSplits, std::to_string(shown_.bestChosen) + "/" + std::to_string(shown_.hinted));
  // Called without a record too, with an empty list, so the plot is told there are no games.
  if (plot) plot->Show(record ? record->Newest(kPlottedGames) : std::vector<store::GameLine>{});
}

void StatisticsPanel::OpenHistory() {
  audio::AudioSystem::Instance().PlayVoice(app::menu_config::kClickSound);
  if (history) history->host().SetActive(true);
}

}  // namespace game
