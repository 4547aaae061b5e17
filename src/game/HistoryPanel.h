#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ClosablePanel.h"
#include "platform/engine/Math.h"
#include "store/GameRecord.h"

namespace engine {
class HostObject;
class Text;
}  // namespace engine

namespace game {

class PastGamePanel;

// The last games, a row each, the newest at the top: when, the stake and
// what the game won or lost. The rows scroll; a tap on one shows that game.
class HistoryPanel final : public ClosablePanel {
 public:
  static constexpr int kRows = 50;

  struct Row {
    engine::HostObject* host = nullptr;
    engine::Text* time = nullptr;
    engine::Text* stake = nullptr;
    engine::Text* result = nullptr;
  };

  // Wired by the screen's layout.
  std::vector<Row> rows;                  // kRows of them, top to bottom
  engine::HostObject* content = nullptr;  // the rows' parent, which scrolls
  float rowHeight = 72;
  PastGamePanel* pastGame = nullptr;
  engine::Color winColour{0.1f, 0.55f, 0.2f, 1};
  engine::Color loseColour{0.75f, 0.12f, 0.12f, 1};
  engine::Color evenColour{0.35f, 0.18f, 0.08f, 1};

  // A tap on the row at `index` (0 the top one).
  void OpenRow(std::size_t index);
  // The games the rows showed when the panel last opened, the newest first.
  const std::vector<store::GameLine>& shown() const { return shown_; }

  // A moment as the rows show it, in the device's own time: "24/12/2026 08:15".
  static std::string TimeText(std::int64_t utc_seconds);

 protected:
  void Opened() override;

 private:
  std::vector<store::GameLine> shown_;
};

}  // namespace game
