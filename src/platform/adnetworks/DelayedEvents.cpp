/*
 * Holds events in an unsorted list and, on each pass of RunDue, searches it for the earliest one
 * due, with the scheduling number settling ties.
 */
#include "platform/adnetworks/DelayedEvents.h"

#include <algorithm>

#include "platform/engine/DueTime.h"

namespace adnetworks {

void DelayedEvents::Schedule(double due, std::weak_ptr<const void> target, std::function<void()> action) {
  events_.push_back({due, next_order_++, std::move(target), std::move(action)});
}

void DelayedEvents::RunDue(double now) {
  for (;;) {
    auto next = events_.end();
    for (auto it = events_.begin(); it != events_.end(); ++it) {
      if (it->due > now + engine::kDueSlack) continue;
      if (next == events_.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
        next = it;
    }
    if (next == events_.end()) return;
    // Taken out of the list before it runs, because the action may call Schedule, which can move
    // the list's storage. The search then starts afresh and finds what was added.
    Event event = std::move(*next);
    events_.erase(next);
    if (!event.target.expired() && event.action) event.action();
  }
}

std::size_t DelayedEvents::pending() const {
  return static_cast<std::size_t>(
      std::count_if(events_.begin(), events_.end(), [](const Event& e) { return !e.target.expired(); }));
}

std::optional<double> DelayedEvents::nextDue() const {
  std::optional<double> due;
  for (const Event& e : events_)
    if (!e.target.expired() && (!due || e.due < *due)) due = e.due;
  return due;
}

}  // namespace adnetworks
