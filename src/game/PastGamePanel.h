#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/ClosablePanel.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"
#include "rules/GroupScore.h"
#include "store/GameRecord.h"

namespace engine {
class HostObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GroupReadout;

// One kept game's table as it ended: every seat's two groups with their
// readouts, each opponent's result, the game's total, and beside the split
// played the best split with the waters each could expect. Its replay
// button deals the game again at the table.
class PastGamePanel final : public ClosablePanel {
 public:
  // A seat's place on the panel.
  struct Seat {
    std::vector<engine::Image*> down;  // as many slots as a down group can hold; the rest hidden
    std::vector<engine::Image*> up;
    GroupReadout* downScore = nullptr;
    GroupReadout* upScore = nullptr;
    engine::HostObject* boom = nullptr;
    engine::Text* result = nullptr;  // an opponent's result, or a split's expected waters
    engine::Image* badge = nullptr;  // an opponent's win, lose or draw
  };

  // Wired by the screen's layout.
  std::array<Seat, 4> seats;                 // 0 the player, then the opponents 1 to 3
  Seat best;                                 // the best split
  engine::HostObject* bestPlayed = nullptr;  // shown when the split played was the best
  engine::Text* title = nullptr;
  engine::Text* stake = nullptr;
  engine::Text* total = nullptr;
  engine::Sprite sprite_win;
  engine::Sprite sprite_lose;
  engine::Sprite sprite_draw;
  engine::Color winColour{0.1f, 0.55f, 0.2f, 1};
  engine::Color loseColour{0.75f, 0.12f, 0.12f, 1};
  engine::Color evenColour{0.35f, 0.18f, 0.08f, 1};

  // Shows game `number`; nothing happens for a game that is not kept.
  void Show(std::int64_t number);
  // The replay button: the table deals this game again.
  void Replay();
  // The game shown.
  const std::optional<store::GameRecord>& shown() const { return shown_; }

  // The score of an opponent's groups, as the table gave it: four of a
  // kind, three of a kind and three face cards down, else points.
  static rules::SeatScore OpponentScore(const store::GameRecord::Groups& groups);
  static rules::SeatScore PlayerScore(const store::GameRecord::Groups& groups, bool boom);

 private:
  void ShowSeat(Seat& seat, const store::GameRecord::Groups& groups, const rules::SeatScore& score);

  std::optional<store::GameRecord> shown_;
};

}  // namespace game
