#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "store/GameRecord.h"

namespace engine {
class HostObject;
}

namespace game {

// The money over the last games, drawn by the game on its host's rectangle:
// two axes, level lines with their amounts, the money as a line from game
// to game, a chip where the stake changed (and at the start) with the stake,
// and the first and last game's numbers under the axis. Money that came
// between two games (the gift) is no game's: it rises straight up where it
// came, in a colour of its own, under the gift's picture. Its elements are
// made the first time they are needed and kept.
class MoneyPlot final : public engine::Component {
 public:
  // What the plot shows, for a look from outside.
  struct Shown {
    std::vector<std::int64_t> numbers;      // the games, the oldest first
    std::vector<std::int64_t> money;        // before the first game, then after each
    // Money that came (or went) between two games: before game `game`
    // (an index) the money was `to`, after the game before it `from`.
    struct Between {
      std::size_t game;
      std::int64_t from, to;
    };
    std::vector<Between> between;
    std::vector<int> stakes;                // each game's stake
    std::vector<std::size_t> stakeChanges;  // the games (indexes) whose stake is not the one before's
    std::int64_t low = 0;                   // the amounts at the bottom and the top
    std::int64_t high = 0;
    std::vector<std::int64_t> levels;  // the amounts of the level lines
  };

  // Set by the screen's layout.
  float marginLeft = 120, marginBottom = 40, marginTop = 40, marginRight = 24;
  float lineWidth = 4;
  float labelFont = 18;
  float chipSize = 26;
  engine::Color lineColour{1.0f, 0.84f, 0.31f, 1};
  engine::Color axisColour{1, 1, 1, 0.85f};
  engine::Color levelColour{1, 1, 1, 0.18f};
  engine::Color stakeColour{0.55f, 0.8f, 1.0f, 0.55f};
  engine::Color betweenColour{0.55f, 0.95f, 0.55f, 1};
  const char* giftSprite = "gift";
  engine::Color labelColour{1, 1, 1, 0.9f};
  const char* lineSprite = "overlay";
  const char* chipSprite = "chip";

  // Draws `games`, given the newest first (as the record lists them).
  void Show(const std::vector<store::GameLine>& games);
  const Shown& shown() const { return shown_; }

  // Level lines a step apart that take in `low` to `high`, a step being 1, 2
  // or 5 times a power of ten, for some four bands.
  static std::vector<std::int64_t> Levels(std::int64_t low, std::int64_t high);

 private:
  engine::HostObject& Element(const std::string& name, bool text);
  // A straight line of `width` from `a` to `b`, in the plot's own pixels
  // from its lower-left corner.
  void Line(const std::string& name, engine::Vec2 a, engine::Vec2 b, float width, engine::Color colour);
  void Label(const std::string& name, const std::string& text, engine::Vec2 at, engine::Vec2 size,
             engine::Color colour);

  Shown shown_;
};

}  // namespace game
