#pragma once

#include "game/ClosablePanel.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "store/GameRecord.h"

namespace engine {
class HostObject;
class Text;
}  // namespace engine

namespace game {

class HistoryPanel;
class MoneyPlot;

// The statistics panel: what every game kept adds up to, in large figures,
// and the money over the last games. It reads the record each time it opens.
class StatisticsPanel final : public ClosablePanel {
 public:
  static constexpr int kPlottedGames = 100;

  // Wired by the screen's layout.
  engine::Text* games = nullptr;
  engine::Text* won = nullptr;
  engine::Text* drawn = nullptr;
  engine::Text* lost = nullptr;
  engine::Text* net = nullptr;
  engine::Text* biggestWin = nullptr;
  engine::Text* biggestLoss = nullptr;
  engine::Text* booms = nullptr;
  engine::Text* bestSplits = nullptr;
  MoneyPlot* plot = nullptr;
  HistoryPanel* history = nullptr;
  engine::Color winColour{0.1f, 0.55f, 0.2f, 1};
  engine::Color loseColour{0.75f, 0.12f, 0.12f, 1};
  engine::Color evenColour{0.35f, 0.18f, 0.08f, 1};  // an amount of 0

  // The history button.
  void OpenHistory();
  // The totals the panel showed when it last opened.
  const store::HistoryTotals& shown() const { return shown_; }

 protected:
  void Opened() override;

 private:
  // A sum won or lost, in the colour of a win, a loss or neither.
  void SetAmount(engine::Text* text, std::int64_t amount) const;

  store::HistoryTotals shown_;
};

}  // namespace game
