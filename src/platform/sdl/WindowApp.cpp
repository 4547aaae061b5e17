#include "platform/sdl/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlConfig.h"

namespace sdl {
namespace {

double Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// Takes every waiting event; false once the window asked to close.
bool Pump(SdlBackend& backend) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event))
    if (!backend.Handle(event)) open = false;
  return open;
}

// The frames' times for a benchmark, when asked for: a line per presented
// frame, its start in milliseconds from the first one's and the
// milliseconds its work took.
class FrameTimes {
 public:
  explicit FrameTimes(const char* path) : file_(path && *path ? std::fopen(path, "w") : nullptr) {}
  ~FrameTimes() {
    if (file_) std::fclose(file_);
  }
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  void Presented(double started, double done) {
    if (!file_) return;
    if (first_ < 0) first_ = started;
    std::fprintf(file_, "%.3f %.3f\n", (started - first_) * 1000, (done - started) * 1000);
    std::fflush(file_);
  }

 private:
  std::FILE* file_;
  double first_ = -1;
};

}  // namespace

WindowApp::WindowApp(const render::PictureProvider& pictures) : backend_(std::make_unique<SdlBackend>(pictures)) {}
WindowApp::~WindowApp() = default;

engine::Backend& WindowApp::backend() { return *backend_; }

void WindowApp::Open(engine::Engine& engine) {
  // Nothing is drawn yet. The first frame applies the screen's load and
  // starts its objects; what they make in turn (the dealt cards) starts in
  // the second, so that the painters know all the first picture shows.
  engine.Step(0);
  engine.Step(0);
  backend_->Open(engine);
}

int WindowApp::Run(engine::Engine& engine, const WindowRunOptions& options) {
  const double kFrame = 1.0 / config::kFramesPerSecond;
  FramePacer pacer(kFrame);
  double last = Now();
  FrameTimes frame_times(std::getenv(config::kFrameTimesEnvironment));
  bool shot_requested = false;
  bool slept = false;
  while (!engine.quitRequested()) {
    if (!Pump(*backend_)) break;
    const double now = Now();
    const double elapsed = now - last;
    last = now;
    const std::uint64_t before = engine.changeCount();
    const std::uint64_t presented = backend_->presentedFrames();
    if (slept && elapsed > kFrame) {
      // Time passed while nothing moved: only waits can fall due in it, so
      // it is handed to the engine whole, without the input that woke us;
      // the input then gets a frame of its own, so that an animation it
      // starts does not leap ahead by the time slept.
      backend_->HoldInput(true);
      engine.Step(float(elapsed - kFrame));
      backend_->HoldInput(false);
      engine.Step(float(kFrame));
    } else {
      engine.Step(float(std::min(elapsed, double(config::kMaxFrameSeconds))));
    }
    if (shot_requested && !backend_->screenshotPending()) break;
    if (backend_->presentedFrames() != presented) {
      frame_times.Presented(now, Now());
      if (presented == 0) {
        if (options.first_shown) options.first_shown();
        // The first picture waits for its pictures to be painted; the
        // game's clock starts once it is seen, so that the deal it shows
        // begins there rather than a leap later.
        last = Now();
      }
    }

    double next_due = 0;
    bool waiting = engine.HasPendingRoutines(&next_due);
    if (const auto system_due = engine.FrameSystemsDue(); system_due && (!waiting || *system_due < next_due)) {
      next_due = *system_due;
      waiting = true;
    }
    const bool busy = engine.changeCount() != before || (waiting && next_due <= engine.time() + kFrame);
    if (!options.screenshot.empty() && !shot_requested && (!busy || engine.time() >= config::kScreenshotAfter)) {
      backend_->RequestScreenshot(options.screenshot);
      shot_requested = true;
      slept = false;
      continue;
    }
    if (slept) pacer.Restart(now);
    slept = !busy;
    if (busy) {
      // Pace the frames when the display does not (the software path).
      const double sleep = pacer.SleepAfterFrame(Now());
      if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    } else if (waiting) {
      SDL_WaitEventTimeout(nullptr, int(std::ceil((next_due - engine.time()) * 1000)));
    } else {
      SDL_WaitEvent(nullptr);
    }
  }
  backend_->RememberPlacement(engine.store());
  if (!backend_->screenshotError().empty()) {
    engine::LogLine(backend_->screenshotError());
    return 1;
  }
  return 0;
}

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
