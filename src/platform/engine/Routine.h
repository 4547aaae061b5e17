#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Object.h"

namespace engine {

class HostObject;

// One step of a step-wise routine: does its work and returns the seconds to
// wait before the next step, or nothing when the routine has ended.
using RoutineStep = std::function<std::optional<float>()>;

struct RoutineState {
  WeakRef<HostObject> owner;
  RoutineStep step;
  double due = 0;
  std::uint64_t last_frame = 0;  // the frame in which the last step ran
  bool finished = false;
};

// Handle of a running routine or timed wait. Stopping is safe at any time,
// also after the routine ended or its owner was destroyed.
class [[nodiscard]] RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  void Stop() {
    if (auto s = state_.lock()) s->finished = true;
    state_.reset();
  }
  bool running() const {
    auto s = state_.lock();
    return s && !s->finished && s->owner;
  }

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
