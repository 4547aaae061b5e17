#include "platform/sdl/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/Engine.h"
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
  const double kFrame = 1.0 / backend_->framesPerSecond();
  double last = Now();
  bool shot_requested = false;
  bool slept = false;
  while (!engine.quitRequested()) {
    if (!Pump(*backend_)) break;
    const double now = Now();
    const double elapsed = now - last;
    last = now;
    const std::uint64_t before = engine.changeCount();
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
    slept = !busy;
    if (busy) {
      // Pace the frames when the display does not (a software renderer).
      const double spent = Now() - now;
      if (spent < kFrame) SDL_Delay(Uint32((kFrame - spent) * 1000));
    } else if (waiting) {
      SDL_WaitEventTimeout(nullptr, int(std::ceil((next_due - engine.time()) * 1000)));
    } else {
      SDL_WaitEvent(nullptr);
    }
  }
  if (!backend_->screenshotError().empty()) {
    engine::LogLine(backend_->screenshotError());
    return 1;
  }
  return 0;
}

bool WriteScreenshot(engine::Engine& engine, const std::string& path, const render::PictureProvider& pictures,
                     std::string* error) {
  try {
    OffscreenRenderer offscreen(pictures, int(engine.screenSize().x), int(engine.screenSize().y));
    offscreen.Draw(engine);
    return offscreen.SavePng(path, error);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace sdl
