#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/GuideStep.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class HostObject;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// The first-game guide: one short prompt at a time in a corner of the
// table, with arrows at what it is about, following what the player does.
// It reads the table each frame and changes nothing of the game: its
// prompt and arrows catch no taps, and its two buttons (the next step, and
// skip) sit where the table has nothing to tap.
//
// It comes while the store says so (a new player's store, or started again
// in the settings) and goes for good once skipped or followed to the end of
// a game's results.
class TableGuide final : public engine::Component {
 public:
  // Where an arrow stands against what it points at.
  enum class Side { Above, Below, Right };

  // Wired with the table screen.
  GameManager* gameManager = nullptr;
  engine::HostObject* root = nullptr;  // the guide's element: shown while a step is
  engine::Text* prompt = nullptr;
  engine::Text* count = nullptr;  // "2/6"
  engine::HostObject* next = nullptr;
  std::array<engine::HostObject*, 3> arrows{};
  std::array<std::string, kGuideSteps> prompts;  // by step
  float arrowGap = 6;                            // between an arrow's tip and its target
  float pulseScale = 1.18f;
  float pulseSeconds = 0.45f;  // each way of a beat
  int pulseBeats = 3;          // as a step comes

  void Start() override;
  void Update() override;

  // The next button: on from a step that only asks to be read.
  void Next();
  // The skip button: the guide goes and does not come back unless started
  // again.
  void Skip();

  // The step on show, or none.
  std::optional<GuideStep> step() const { return shown_; }

 private:
  // The step the table is at, or none once the guide is over.
  std::optional<GuideStep> Follow();
  void Show(std::optional<GuideStep> step);
  void PointArrows(GuideStep step);
  // The next free arrow at `target`.
  void Point(const engine::HostObject& target, Side side);
  void Pulse(engine::HostObject& arrow);
  void Finish();

  bool on_ = false;
  // The furthest step the next button has reached in this game's split.
  GuideStep read_ = GuideStep::Readouts;
  bool resultsSeen_ = false;
  unsigned opened_ = 0;  // the opponents opened in this game, a bit each by seat ID
  int lastOpened_ = 0;   // the one opened last, whose label the guide reads
  std::optional<GuideStep> shown_;
  std::size_t pointed_ = 0;  // the arrows placed this frame
};

}  // namespace game
