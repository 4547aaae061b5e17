#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "platform/engine/Backend.h"
#include "platform/engine/Math.h"
#include "platform/render/Geometry.h"
#include "platform/sdl/DrawPath.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class IntStore;
}

namespace render {
class PictureProvider;
class SceneRenderer;
}  // namespace render

namespace sdl {

class FontLibrary;
class OffscreenRenderer;
class Painter;
class RendererPainter;
class WindowAudio;

// The backend players see: a resizable window (or full screen) drawn at its
// own device pixels, the engine's screen taking the window's shape
// (Engine::SetOutputSize, told before each frame), input from mouse, touch
// and the back key, sound through the platform's own (WindowAudio), and the
// picture redrawn only when something drawn has changed. The window opens
// as the last run left it, or as large as fits the display.
class SdlBackend final : public engine::Backend {
 public:
  // Readies fonts, events and sound; the window opens in Open. `pictures`
  // paints what images name; it outlives the backend. Throws
  // std::runtime_error when there is no usable font or SDL cannot start.
  explicit SdlBackend(const render::PictureProvider& pictures);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The two steps of opening that can overlap, each taken once. Prepare
  // reads where the last run left the window from the engine's store and
  // asks the painters for the pictures of the screen the engine has built;
  // ReachDisplay starts SDL's video, on the thread that runs the window,
  // and touches nothing Prepare does, so that Prepare can run on another
  // thread meanwhile. Throws std::runtime_error when there is no display.
  void Prepare(engine::Engine& engine);
  void ReachDisplay();
  // Opens the window, taking first the steps above not taken yet. Throws
  // std::runtime_error when there is no display. Until then nothing is
  // drawn.
  void Open(engine::Engine& engine);

  void PollInput(engine::Input& input) override;
  void Render(engine::Engine& engine) override;
  void OpenURL(const std::string& url) override;
  void PaintAhead(const std::vector<std::string>& pictures) override;
#if defined(__EMSCRIPTEN__)
  // In a browser's tab, the page's full screen (the desktop's window has
  // F11 and Alt+Enter instead).
  bool fullScreenOffered() override;
  void RequestFullScreen() override;
#endif
  playback::AudioOutput* audioOutput() override;

  // The window's size in the units of SDL's pointer events (in the page,
  // CSS pixels of the canvas).
  engine::Vec2 WindowSize() const;

  // Takes one SDL event (the loop pumps them); false when it asks to quit.
  // F11 and Alt+Enter turn full screen on and off.
  bool Handle(const SDL_Event& event);
  // Keeps the window's size, position and full-screen state in `store`, for
  // the next run to open with.
  void RememberPlacement(engine::IntStore& store);
  // While held, PollInput delivers nothing: the events wait for the next frame.
  void HoldInput(bool hold) { hold_input_ = hold; }
  // Saves the next frame the window shows to a PNG file.
  void RequestScreenshot(std::string path) { screenshot_ = std::move(path); }
  // The screenshot's outcome once taken: empty when none is pending or it
  // was written, else the error.
  bool screenshotPending() const { return !screenshot_.empty(); }
  const std::string& screenshotError() const { return screenshot_error_; }
  std::uint64_t presentedFrames() const { return presented_; }
  // Whether a frame is left undrawn while the painters finish what it shows:
  // the loop comes back for it at once.
  bool awaitingPainters() const { return awaiting_since_.has_value(); }
  // How long the last presented frame took to draw and show, in seconds:
  // its work apart from the game's (input, updates, saving).
  double drawSeconds() const { return draw_seconds_; }
  render::SceneRenderer& scene();

 private:
  // Makes the window at placement_.
  void MakeWindow();
  // Once the desktop's frame is known, makes a first window smaller if the
  // frame would not fit the display.
  void FitToFrame();
  static std::vector<SDL_Rect> UsableAreas();
  void ToggleFullScreen();
  // Takes the window to full screen or back, through the window manager,
  // or where there is none by making the window as large as the display;
  // false, logged, when it cannot.
  bool SetFullScreen(bool on);
  // Makes SDL's renderer when the window draws through it, and says which
  // path it takes.
  DrawPath ChoosePath();
  // Tells the engine and the input the output's size in device pixels: the
  // renderer's, or the window picture's on the software path.
  void FollowOutput(engine::Engine& engine);
  // The software path at the window's size, drawing into the window's
  // picture when it can.
  void StartSoftware();
  void ShowSoftwareFrame(const std::vector<render::Rect>& changed);
  // Before the first frame where there are no painters: paints some of
  // what it shows; true while some is left, and the frame waits.
  bool PaintingFirstFrame(engine::Engine& engine);
  // True while much of what the frame shows is still being painted (by the
  // painters, or without them some in each turn), for a moment at most, and
  // the frame waits for a later turn.
  bool AwaitingPainters(engine::Engine& engine);
  // Counts a frame shown whose drawing began at `started` (a performance
  // counter's reading).
  void Presented(std::uint64_t started);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlInput input_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<WindowAudio> audio_;
  std::unique_ptr<RendererPainter> gpu_;
  std::unique_ptr<render::SceneRenderer> scene_;
  std::unique_ptr<OffscreenRenderer> software_;  // the software path instead of the two above
  bool software_path_ = false;  // software_ is dropped at each resize and made again for the next frame
  bool prepared_ = false;
  bool display_reached_ = false;  // SDL's video is started
  std::optional<WindowPlacement> last_placement_;  // as the last run left the window, when it did
  // The path chosen before any renderer is made (the software one without a
  // graphics device, or the one asked for), if any.
  std::optional<DrawPath> early_path_;
  WindowPlacement placement_;
  bool placement_restored_ = false;  // the last run's, rather than made to fit
  bool frame_pending_ = false;       // a first window, its frame not known yet
  bool hold_input_ = false;
  bool must_redraw_ = true;
  bool drawn_in_window_ = false;  // the software path draws into the window's own picture
  std::uint64_t drawn_change_ = 0;
  std::uint64_t presented_ = 0;
  double draw_seconds_ = 0;
  std::optional<double> awaiting_since_;  // when a frame began to wait for the painters
  std::string screenshot_;
  std::string screenshot_error_;
  // Asked to be painted ahead, until a frame has set what they are painted
  // for.
  std::vector<std::string> ahead_;
};

}  // namespace sdl
