#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "rules/Hand.h"
#include "rules/OpponentTable.h"
#include "rules/SplitHint.h"

namespace game {

// The exact best-split hint, worked out away from the main thread so that no
// frame waits for it. The opponent table behind it takes under a tenth of a
// second to build, once per engine; each hand after that takes microseconds.
//
// A request's answer comes back on the main thread, in the frame systems'
// phase of a later frame, to a callback bound to its owner: once the owner is
// destroyed (the table screen unloaded) the answer is dropped.
//
// When the answer comes depends on the pace of the frames, set by whoever
// drives them:
// - kScripted (the default, for the headless runner and tests): exactly in the
//   frame after the request, worked out on the main thread in that frame's
//   frame systems' phase, so that a script always knows when it is there. The
//   table is built by the first request that is taken.
// - kRealTime (the window): in the first frame after the answer is ready,
//   never waiting. While a request is out the window keeps its frames coming
//   (NextDue), so the answer is seen at once. The table is built as soon as
//   the table screen asks for it (Prepare), while the player looks at the
//   deal.
class SplitHints : public engine::FrameSystem {
 public:
  enum class Pace { kScripted, kRealTime };
  using Done = std::function<void(const rules::SplitHint&)>;

  explicit SplitHints(engine::Engine& engine);
  ~SplitHints() override;
  SplitHints(const SplitHints&) = delete;
  SplitHints& operator=(const SplitHints&) = delete;

  static SplitHints& Get();

  void SetPace(Pace pace) { pace_ = pace; }

  // At the real-time pace, starts building the opponent table aside (on a
  // thread of its own, or in pieces between the page's frames), unless it
  // is built or being built, so that the first hint need not wait for it.
  // Scripted, the first request builds it.
  void Prepare();

  // Asks for the hint of `hand`, which must be five different cards of the
  // deck (std::invalid_argument, thrown here, otherwise). `done` runs as
  // described above unless `owner` is gone by then.
  template <class Owner>
  void Request(Owner* owner, const rules::Hand& hand, Done done) {
    Start(owner->lifeToken(), hand, std::move(done));
  }

  void Tick(float dt) override;
  std::optional<double> NextDue(double now) const override;

 private:
  struct Pending {
    std::weak_ptr<const void> owner;
    Done done;
    std::future<rules::SplitHint> answer;
    std::uint64_t frame;  // the frame in which it was asked
  };

  void Start(std::weak_ptr<const void> owner, const rules::Hand& hand, Done done);
  void BuildTable();
  // On the main thread when scripted, else in the background.
  template <class F>
  auto Launch(F&& work) const;

  engine::Engine& engine_;
  Pace pace_ = Pace::kScripted;
  std::shared_future<std::shared_ptr<const rules::OpponentTable>> table_;
  std::vector<Pending> pending_;
};

}  // namespace game
