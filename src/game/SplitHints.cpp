#include "game/SplitHints.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Background.h"

namespace game {
namespace {

// A deferred answer (the scripted pace) is worked out when it is taken, so it
// is always ready to be taken or dropped.
bool Ready(const std::future<rules::SplitHint>& answer) {
  return answer.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace

SplitHints::SplitHints(engine::Engine& engine) : engine_(engine) {}

// The futures of std::async wait for their threads as they go: a worker
// still running finishes first, and nothing it answers is delivered.
SplitHints::~SplitHints() = default;

SplitHints& SplitHints::Get() { return engine::Engine::Current().Service<SplitHints>(); }

void SplitHints::Prepare() {
  if (pace_ == Pace::kRealTime) BuildTable();
}

// At the scripted pace the work is deferred to the main thread, where the
// frame would wait for it anyway: a thread started for each deal would cost
// more than the hint itself.
template <class F>
auto SplitHints::Launch(F&& work) const {
  return pace_ == Pace::kRealTime ? engine::Background::Run(std::forward<F>(work))
                                  : std::async(std::launch::deferred, std::forward<F>(work));
}

void SplitHints::BuildTable() {
  if (table_.valid()) return;
  using Table = std::shared_ptr<const rules::OpponentTable>;
  if (pace_ == Pace::kScripted) {
    table_ = std::async(std::launch::deferred, [] { return Table(std::make_shared<const rules::OpponentTable>()); }).share();
    return;
  }
  // In pieces, so that where the work waits between frames (the page) no
  // frame waits for all of it.
  table_ = engine::Background::RunInPieces([builder = std::make_shared<rules::OpponentTable::Builder>()]() {
             return builder->Step() ? std::optional<Table>(builder->Take()) : std::nullopt;
           }).share();
}

void SplitHints::Start(std::weak_ptr<const void> owner, const rules::Hand& hand, Done done) {
  rules::OpponentTable::CardsOf(hand);  // a bad hand throws here, not on the worker
  BuildTable();
  auto answer = Launch([table = table_, hand] { return rules::ComputeSplitHint(*table.get(), hand); });
  pending_.push_back({std::move(owner), std::move(done), std::move(answer), engine_.frameCount()});
}

void SplitHints::Tick(float /*dt*/) {
  if (pending_.empty()) return;
  // Taken out first: a callback may ask again.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    const bool wanted = !it->owner.expired();
    const bool take = wanted && (pace_ == Pace::kScripted ? engine_.frameCount() > it->frame : Ready(it->answer));
    if (take || (!wanted && Ready(it->answer))) {
      if (take) due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) {
    rules::SplitHint hint;
    try {
      hint = p.answer.get();
    } catch (const std::exception& e) {
      engine_.log().Write(std::string("The split hint failed: ") + e.what());
      continue;
    }
    p.done(hint);  // objects die only at the frame's switch point: the owner is still there
  }
}

std::optional<double> SplitHints::NextDue(double now) const {
  if (pending_.empty()) return std::nullopt;
  return now;
}

}  // namespace game
