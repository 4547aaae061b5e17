#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Work that must never hold up a frame (painting a piece of music, the
// hint's table, converting a sound), started here and taken through its
// future. On the desktop each piece runs on a thread of its own. A page
// served without cross-origin isolation has no shared memory, so no
// threads: there the pieces wait in a queue, in the order they were
// started, and the page's loop runs them one at a time between frames
// (RunNext), after the frame it has just shown.
class Background {
 public:
  template <class F>
  static auto Run(F&& work) -> std::future<std::invoke_result_t<std::decay_t<F>>> {
    using Result = std::invoke_result_t<std::decay_t<F>>;
    if (Threaded()) return std::async(std::launch::async, std::forward<F>(work));
    auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<F>(work));
    std::future<Result> result = task->get_future();
    Queue([task] { (*task)(); });
    return result;
  }

  // Runs the oldest piece waiting, if any; true when one ran. Only the
  // page's loop calls it.
  static bool RunNext();
  // Whether pieces run on threads of their own (the desktop) or wait for
  // RunNext (the page).
  static bool Threaded();

 private:
  static void Queue(std::function<void()> piece);
};

}  // namespace engine
