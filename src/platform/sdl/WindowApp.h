#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Backend;
class Engine;
}  // namespace engine

namespace render {
class PictureProvider;
}

namespace sdl {

class SdlBackend;

struct WindowRunOptions {
  // When set, the picture is saved there once the screen is still (or after
  // a second and a half of animation), and the run ends.
  std::string screenshot;
  // Runs once the first picture has been presented: work that must not
  // delay it.
  std::function<void()> first_shown = {};
};

// The game in a window: the backend to build the engine on, and the loop
// that runs the engine's frames on the real clock until the game quits or
// the window is closed. The loop sleeps while nothing moves: it redraws only
// when something drawn changed, a frame system (a tween) runs or a timed
// wait is due, and otherwise blocks on input up to the next due wait.
//
// This header stays free of SDL, so that the runner can start a window
// without seeing it.
class WindowApp {
 public:
  // Readies the backend, which shows the pictures `pictures` paints (it
  // outlives the window); throws std::runtime_error when there is no usable
  // font.
  explicit WindowApp(const render::PictureProvider& pictures);
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  // Makes the engine on the backend with `start` (null: none, and no window
  // opens) and builds its first screen, then opens the window, the screen's
  // pictures painted on the other cores meanwhile. Where there are threads,
  // `start` runs on another one while this one reaches the display. Returns
  // the engine and throws what `start` throws; a window that cannot open
  // leaves why in `no_window`.
  using EngineStart = std::function<std::unique_ptr<engine::Engine>(engine::Backend&)>;
  std::unique_ptr<engine::Engine> Open(const EngineStart& start, std::string& no_window);
  // Runs the opened window. Returns the exit status: 0, or 1 when a
  // screenshot could not be written.
  int Run(engine::Engine& engine, const WindowRunOptions& options);

  class Loop;

 private:

  std::unique_ptr<SdlBackend> backend_;
};

// Writes what the window would show of the engine's current state to a PNG
// file, drawn offscreen by the software path with the pictures `pictures`
// paints; false with `error` set on failure.
bool WriteScreenshot(engine::Engine& engine, const std::string& path, const render::PictureProvider& pictures,
                     std::string* error);

}  // namespace sdl
