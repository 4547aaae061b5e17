#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace adnetworks {

// Events that a simulated network delivers a little later, on the main
// thread, in the order they fall due (and, at the same time, in the order
// they were scheduled). Each event watches the life token of the object it
// belongs to and is dropped once that object is gone.
class DelayedEvents {
 public:
  void Schedule(double due, std::weak_ptr<const void> target, std::function<void()> action);
  // Runs every event due by `now`, including ones that running events
  // schedule for no later than `now`.
  void RunDue(double now);
  std::size_t pending() const;
  // When the earliest live event falls due; nothing when none is pending.
  std::optional<double> nextDue() const;

 private:
  struct Event {
    double due;
    std::uint64_t order;
    std::weak_ptr<const void> target;
    std::function<void()> action;
  };
  std::vector<Event> events_;
  std::uint64_t next_order_ = 0;
};

}  // namespace adnetworks
