#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// Work that must never hold up a frame (painting a piece of music, the
// hint's table, converting a sound), started here and taken through its
// future. On the desktop each piece of work runs on a thread of its own. A
// page served without cross-origin isolation has no shared memory, so no
// threads: there the work waits in a queue, in the order it was started,
// and the page's loop runs it between frames (RunNext), after the frame it
// has just shown, as much in each turn as fits beside the frame.
class Background {
 public:
  // Work done in one go: in the page, one indivisible piece.
  template <class F>
  static auto Run(F&& work) -> std::future<std::invoke_result_t<std::decay_t<F>>> {
    using Result = std::invoke_result_t<std::decay_t<F>>;
    if (Threaded()) return std::async(std::launch::async, std::forward<F>(work));
    auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<F>(work));
    std::future<Result> result = task->get_future();
    Queue([task] {
      (*task)();
      return true;
    });
    return result;
  }

  // Work cut into pieces: `piece` is called again and again, each call doing
  // a little (a millisecond or two), until it gives the result. On the
  // desktop the calls follow one another on the work's thread; in the page
  // the loop makes them between frames, so that no frame waits for the
  // whole. The result is the same however the calls are spread.
  template <class F>
  static auto RunInPieces(F&& piece) -> std::future<typename std::invoke_result_t<std::decay_t<F>>::value_type> {
    using Result = typename std::invoke_result_t<std::decay_t<F>>::value_type;
    if (Threaded())
      return std::async(std::launch::async, [piece = std::forward<F>(piece)]() mutable {
        for (;;)
          if (std::optional<Result> done = piece()) return std::move(*done);
      });
    struct Work {
      std::decay_t<F> piece;
      std::promise<Result> result;
    };
    auto work = std::make_shared<Work>(Work{std::forward<F>(piece), {}});
    std::future<Result> result = work->result.get_future();
    Queue([work] {
      try {
        std::optional<Result> done = work->piece();
        if (!done) return false;
        work->result.set_value(std::move(*done));
      } catch (...) {
        work->result.set_exception(std::current_exception());
      }
      return true;
    });
    return result;
  }

  // Runs one piece of the oldest work waiting, if any; true when one ran.
  // Only the page's loop calls it.
  static bool RunNext();
  // Whether any work waits for RunNext.
  static bool Pending();
  // Whether work runs on threads of its own (the desktop) or waits for
  // RunNext (the page).
  static bool Threaded();

 private:
  // `piece` answers whether the work is done.
  static void Queue(std::function<bool()> piece);
};

}  // namespace engine
