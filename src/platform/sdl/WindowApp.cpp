#include "platform/sdl/WindowApp.h"

#include <SDL.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/eventloop.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <optional>
#include <thread>

#include "platform/engine/Background.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlConfig.h"

namespace sdl {
namespace {

double Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// Takes every waiting event; false once the window asked to close. `taken`
// tells whether there was any.
bool Pump(SdlBackend& backend, bool& taken) {
  SDL_Event event;
  bool open = true;
  taken = false;
  while (SDL_PollEvent(&event)) {
    taken = true;
    if (!backend.Handle(event)) open = false;
  }
  return open;
}

// The frames' times for a benchmark, when asked for: a line per presented
// frame, its start in milliseconds from the first one's, the milliseconds
// its work took, and of those the milliseconds of drawing and showing it.
class FrameTimes {
 public:
  explicit FrameTimes(const char* path) : file_(path && *path ? std::fopen(path, "w") : nullptr) {}
  ~FrameTimes() {
    if (file_) std::fclose(file_);
  }
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  void Presented(double started, double done, double drawing) {
    if (!file_) return;
    if (first_ < 0) first_ = started;
    std::fprintf(file_, "%.3f %.3f %.3f\n", (started - first_) * 1000, (done - started) * 1000, drawing * 1000);
    std::fflush(file_);
  }

 private:
  std::FILE* file_;
  double first_ = -1;
};

}  // namespace

WindowApp::WindowApp(const render::PictureProvider& pictures) : backend_(std::make_unique<SdlBackend>(pictures)) {}
WindowApp::~WindowApp() = default;

std::unique_ptr<engine::Engine> WindowApp::Open(const EngineStart& start, std::string& no_window) {
  auto build = [&] {
    std::unique_ptr<engine::Engine> engine = start(*backend_);
    if (!engine) return engine;
    // Nothing is drawn yet. The first frame applies the screen's load and
    // starts its objects; what they make in turn (the dealt cards) starts
    // in the second, so that the painters know all the first picture shows.
    engine->Step(0);
    engine->Step(0);
    backend_->Prepare(*engine);
    return engine;
  };
  auto reach = [&] {
    try {
      backend_->ReachDisplay();
    } catch (const std::exception& e) {
      no_window = e.what();
    }
  };
  std::unique_ptr<engine::Engine> engine;
  if (engine::Background::Threaded()) {
    // Reaching the display is the display library's own start-up (tens of
    // milliseconds of its keyboard and input tables and the server's
    // answers), which needs nothing of the game: the saved game is opened
    // and the first screen built and asked for meanwhile.
    std::future<std::unique_ptr<engine::Engine>> built = std::async(std::launch::async, build);
    reach();
    engine = built.get();
  } else {
    engine = build();
    reach();
  }
  if (!engine || !no_window.empty()) return engine;
  try {
    backend_->Open(*engine);
  } catch (const std::exception& e) {
    no_window = e.what();
  }
  return engine;
}

// The window's loop, a turn at a time: the desktop blocks between turns,
// the page hands each turn to the browser's frames.
class WindowApp::Loop {
 public:
  // After a turn: the game has ended, a frame is due at the frame pace, or
  // nothing is until an event or `wait` seconds from now (none: an event);
  // with an ambient pace, the wait may be that pace's while decoration
  // alone moves.
  struct After {
    bool done = false;
    bool busy = false;
    std::optional<double> wait;
  };

  // `ambient_pace`: where frames cost much, the seconds between frames while
  // only endless decoration moves (Engine::AmbientScope); none: such motion
  // takes every frame, as any other.
  Loop(SdlBackend& backend, engine::Engine& engine, const WindowRunOptions& options,
       std::optional<double> ambient_pace = std::nullopt)
      : backend_(backend),
        engine_(engine),
        options_(options),
        ambient_pace_(ambient_pace),
        frame_(1.0 / config::kFramesPerSecond),
        pacer_(frame_),
        last_(Now()),
        frame_times_(std::getenv(config::kFrameTimesEnvironment)) {}

  double frame() const { return frame_; }

  After Turn() {
    bool events = false;
    if (engine_.quitRequested() || !Pump(backend_, events)) return {true, false, std::nullopt};
    const double now = Now();
    const double elapsed = now - last_;
    last_ = now;
    const std::uint64_t before = engine_.changeCount();
    const std::uint64_t ambient_before = engine_.ambientChangeCount();
    const std::uint64_t presented = backend_.presentedFrames();
    if (slept_ && elapsed > frame_ && (events || !slept_ambient_)) {
      // Time passed while nothing moved: only waits can fall due in it, so
      // it is handed to the engine whole, without the input that woke us;
      // the input then gets a frame of its own, so that an animation it
      // starts does not leap ahead by the time slept.
      backend_.HoldInput(true);
      engine_.Step(float(elapsed - frame_));
      backend_.HoldInput(false);
      engine_.Step(float(frame_));
    } else if (slept_) {
      // A sleep within a frame, or the decoration's slower pace with no
      // input to hold back: the time slept is one step, taken whole.
      engine_.Step(float(elapsed));
    } else if (presented == 0) {
      // The game's clock starts once the first picture is seen (below): until
      // then it stands, and the first frame shows the screen as it starts,
      // the wheel upright rather than a hair turned, which would have it
      // made again at its drawn size before anything is shown.
      engine_.Step(0);
    } else {
      engine_.Step(float(std::min(elapsed, double(config::kMaxFrameSeconds))));
    }
    if (engine_.quitRequested() || (shot_requested_ && !backend_.screenshotPending())) return {true, false, std::nullopt};
    bool background = false;
    if (backend_.presentedFrames() != presented) {
      frame_times_.Presented(now, Now(), backend_.drawSeconds());
      if (presented == 0) {
        if (options_.first_shown) options_.first_shown();
        // The first picture waits for its pictures to be painted; the
        // game's clock starts once it is seen, so that the deal it shows
        // begins there rather than a leap later.
        last_ = Now();
      }
    }
    // Work that waits for a thread of its own where there is none runs here
    // once the first picture is up, after the frame just shown or in a turn
    // that had nothing to show: piece after piece while the turn is within
    // its share of a refresh. A turn whose frame took all of it runs none;
    // the next one will, for the turns keep coming while work waits.
    if (backend_.presentedFrames() > 0) {
      while (Now() - now < config::kBackgroundTurnSeconds && engine::Background::RunNext()) background = true;
      background = background || engine::Background::Pending();
    }

    const std::optional<double> due = NextDue(true);
    // The first frame may take turns to paint what it shows (the page), and
    // a later one wait a turn or two for the painters.
    const bool frame_pending = backend_.presentedFrames() == 0 || backend_.awaitingPainters();
    const bool busy = frame_pending || background || engine_.changeCount() != before ||
                      (due && *due <= engine_.time() + frame_);
    // Whether all that moved is decoration, and nothing else is due soon.
    const std::optional<double> other_due = NextDue(false);
    const bool ambient = ambient_pace_ && busy && !frame_pending && !background &&
                         engine_.changeCount() - before == engine_.ambientChangeCount() - ambient_before &&
                         !(other_due && *other_due <= engine_.time() + frame_);
    if (!options_.screenshot.empty() && !shot_requested_ && (!busy || engine_.time() >= config::kScreenshotAfter)) {
      backend_.RequestScreenshot(options_.screenshot);
      shot_requested_ = true;
      slept_ = false;
      return {false, true, 0.0};
    }
    if (slept_) pacer_.Restart(now);
    slept_ = !busy || ambient;
    slept_ambient_ = ambient;
    After after{false, busy && !ambient, std::nullopt};
    if (ambient) {
      after.wait = other_due ? std::min(*ambient_pace_, *other_due - engine_.time()) : *ambient_pace_;
    } else if (busy) {
      after.wait = pacer_.SleepAfterFrame(Now());
    } else if (due) {
      after.wait = *due - engine_.time();
    }
    return after;
  }

  int Finish() {
    backend_.RememberPlacement(engine_.store());
    if (!backend_.screenshotError().empty()) {
      engine::LogLine(backend_.screenshotError());
      return 1;
    }
    return 0;
  }

 private:
  // When a routine or a frame system next needs a frame, endless decoration
  // (Engine::AmbientScope) included or not; none: nothing is waited for.
  std::optional<double> NextDue(bool ambient_too) const {
    std::optional<double> earliest = ambient_too ? engine_.FrameSystemsDue() : engine_.FrameSystemsDueBesidesAmbient();
    if (double routine = 0; engine_.HasPendingRoutines(&routine) && (!earliest || routine < *earliest))
      earliest = routine;
    return earliest;
  }

  SdlBackend& backend_;
  engine::Engine& engine_;
  const WindowRunOptions options_;
  const std::optional<double> ambient_pace_;
  const double frame_;
  FramePacer pacer_;
  double last_;
  FrameTimes frame_times_;
  bool shot_requested_ = false;
  bool slept_ = false;
  bool slept_ambient_ = false;  // the sleep was the decoration's pace, not stillness
};

#if defined(__EMSCRIPTEN__)

namespace {

// The timer that resumes the loop, while one is set: dropped once the loop
// runs again, so that an event that woke it early leaves no extra turn
// behind.
long resume_timer = 0;

void Resume(void* /*unused*/) {
  resume_timer = 0;
  emscripten_resume_main_loop();
}

void PageTurn(void* loop) {
  const WindowApp::Loop::After after = static_cast<WindowApp::Loop*>(loop)->Turn();
  if (after.done) {
    emscripten_cancel_main_loop();
    return;
  }
  if (resume_timer) {
    emscripten_clear_timeout(resume_timer);
    resume_timer = 0;
  }
  if (after.busy) return;  // the next frame of the display
  // Nothing moves, or only decoration at its own pace: the page asks for no
  // frames until an event comes (page.js wakes the loop) or the wait ends.
  emscripten_pause_main_loop();
  if (after.wait) resume_timer = emscripten_set_timeout(Resume, *after.wait * 1000, nullptr);
}

}  // namespace

int WindowApp::Run(engine::Engine& engine, const WindowRunOptions& options) {
  // The browser runs the page's frames, one turn in each; this call never
  // returns, and what the loop uses lives as long as the page.
  emscripten_set_main_loop_arg(PageTurn, new Loop(*backend_, engine, options, config::kPageAmbientSeconds), 0, 1);
  return 0;
}

// An event came (page.js): the loop takes the frames of the display again.
extern "C" EMSCRIPTEN_KEEPALIVE void fivecard_wake() { emscripten_resume_main_loop(); }

#else

int WindowApp::Run(engine::Engine& engine, const WindowRunOptions& options) {
  Loop loop(*backend_, engine, options, config::kWindowAmbientSeconds);
  for (;;) {
    const Loop::After after = loop.Turn();
    if (after.done) break;
    if (after.busy) {
      // Pace the frames when the display does not (the software path).
      if (*after.wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(*after.wait));
    } else if (after.wait) {
      SDL_WaitEventTimeout(nullptr, int(std::ceil(*after.wait * 1000)));
    } else {
      SDL_WaitEvent(nullptr);
    }
  }
  return loop.Finish();
}

#endif

bool WriteScreenshot(engine::Engine& engine, const std::string& path, const render::PictureProvider& pictures,
                     std::string* error) {
  try {
    const engine::ScreenFit& fit = engine.screenFit();
    OffscreenRenderer offscreen(pictures, int(fit.output.x), int(fit.output.y));
    offscreen.Draw(engine);
    return offscreen.SavePng(path, error);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace sdl
