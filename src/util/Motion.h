#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class HostObject;
}

namespace util {

// How fast the game's own motions play (the deal, flips, slides, pop-ins,
// fades, counting readouts). Off shows every end state at once.
enum class MotionSpeed { Normal, Fast, Off };

const char* MotionSpeedName(MotionSpeed speed);
// "normal", "fast" or "off"; false for any other name.
bool ParseMotionSpeed(const std::string& name, MotionSpeed& speed);

// The game's motions and the one place their pace is set. A motion changes
// only how an element looks on its way to a state the game has already
// reached: the game's rules never wait for one, and a motion brought to its
// end early (Finish) leaves exactly what it would have left.
//
// A motion is a function of its progress, 0 at the start and 1 at the end,
// played over a time given at normal speed and divided by the speed's
// factor. It belongs to its element: it dies with it, and it is never
// applied once the element is gone, so it must touch only that element and
// what the element owns.
//
// A new engine starts with motions off, each end state at once, as the
// game's automation has always seen it; the program sets the player's pace.
class Motion final : public engine::EngineService {
 public:
  explicit Motion(engine::Engine& /*engine*/) {}

  // The running engine's motions.
  static Motion& Get();

  MotionSpeed speed() const { return speed_; }
  // Later motions play at this pace; running ones keep theirs.
  void SetSpeed(MotionSpeed speed) { speed_ = speed; }

  // Seconds at normal speed.
  struct Timing {
    float seconds = 0;
    float delay = 0;  // before it begins; the element shows progress 0 meanwhile
  };
  // Plays `apply` on `host` as the motion `kind`, first bringing a running
  // motion of the same kind on the same element to its end. `on_begin` runs
  // when the motion begins after its delay (a sound as a card leaves the
  // deck), never when it is skipped or brought to its end early. With the
  // speed off, `apply(1)` at once and nothing else.
  void Play(engine::HostObject& host, std::string kind, Timing timing, std::function<void(float)> apply,
            std::function<void()> on_begin = {});
  // Plays `beats` beats over `seconds` as the motion `kind`: the element
  // grows by `grow` of its size and back, each beat, and ends at its own size.
  void Beat(engine::HostObject& host, std::string kind, float seconds, int beats, float grow);
  // Brings every running motion of the element to its end at once.
  void Finish(const engine::HostObject& host);

  bool IsMoving(const engine::HostObject& host) const;
  bool IsMoving(const engine::HostObject& host, const std::string& kind) const;

  struct Moving {
    const engine::HostObject* host;
    std::string kind;
  };
  // What is still moving (or waiting out its delay), oldest first.
  std::vector<Moving> moving() const;

 private:
  struct Entry {
    engine::WeakRef<engine::HostObject> host;
    std::string kind;
    tween::Tween tween;
    std::function<void(float)> apply;
    bool running() const { return host && tween.running(); }
  };
  void Prune();

  MotionSpeed speed_ = MotionSpeed::Off;
  std::vector<Entry> entries_;
};

}  // namespace util
