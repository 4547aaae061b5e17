#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/DisplayListBuilder.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/DrawPath.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/PresentPages.h"
#include "platform/sdl/RendererPainter.h"
#include "platform/sdl/SdlConfig.h"
#include "platform/sdl/SoftwarePainter.h"
#include "platform/sdl/SpriteLibrary.h"
#include "platform/sdl/WindowAudio.h"
#include "platform/sdl/WindowManager.h"
#include "platform/sdl/WindowPlacement.h"
#if defined(__EMSCRIPTEN__)
#include "platform/sdl/web/PageCanvas.h"
#include "platform/sdl/web/PageFullScreen.h"
#endif

namespace sdl {
namespace {

double SecondsNow() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

}  // namespace

SdlBackend::SdlBackend(const render::PictureProvider& pictures)
    : input_(engine::ScreenFit::For(config::kLogicalWidth, config::kLogicalHeight),
             {float(config::kLogicalWidth), float(config::kLogicalHeight)}),
      fonts_(std::make_unique<FontLibrary>()),
      painter_(std::make_unique<Painter>(*fonts_, pictures, Painter::ThreadsFor(config::kMostPainters))),
      audio_(WindowAudio::Make()) {
  // Touches arrive as finger events only; the mouse is not turned into touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // With the software renderer, SDL would otherwise put the window's pixels
  // through an OpenGL texture, loading a whole GL stack (and on a machine
  // without a GPU, a software rasteriser and LLVM) just to show a picture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Starting the events reaches D-Bus, which without a session bus forks a
  // helper to look for one. That happens here, while this is the only
  // thread: forked while the painters hold a lock, the helper could wait
  // for it forever, and the window with it.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
}

void SdlBackend::Prepare(engine::Engine& engine) {
  if (prepared_) return;
  prepared_ = true;
  // The first screen's pictures and texts are painted on the other cores
  // while the display is reached and the window made: for the window the
  // last run left, else for one of the logical screen's size.
  last_placement_ = WindowPlacement::Load(engine.store());
  if (last_placement_ && !last_placement_->full_screen)
    engine.SetOutputSize(last_placement_->windowed.w, last_placement_->windowed.h);
  painter_->Request(OrdersOf(render::BuildDisplayList(engine), {engine.screenFit().scale, engine.screenSize()}));
}

void SdlBackend::ReachDisplay() {
  if (display_reached_) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  display_reached_ = true;
  SDL_StopTextInput();  // no text is typed: taps and the back key only
}

void SdlBackend::Open(engine::Engine& engine) {
  if (window_) return;
  Prepare(engine);
  ReachDisplay();
  const std::optional<WindowPlacement>& last = last_placement_;
  const std::optional<WindowPlacement> chosen = WindowPlacement::Choose(last, UsableAreas());
  placement_ = chosen.value_or(WindowPlacement{
      {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config::kInitialWindowWidth, config::kInitialWindowHeight}});
  placement_restored_ = chosen && last && *chosen == *last;
  early_path_ = DrawPath::BeforeRenderer(SDL_GetHint(SDL_HINT_RENDER_DRIVER), HasGraphicsDevice());
  MakeWindow();
  const DrawPath path = ChoosePath();
  engine::LogLine(path.LogLine());
  software_path_ = renderer_ == nullptr;
  if (renderer_) {
    gpu_ = std::make_unique<RendererPainter>(renderer_, *painter_);
    scene_ = std::make_unique<render::SceneRenderer>(*gpu_);
  } else {
    StartSoftware();
  }
}

void SdlBackend::StartSoftware() {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) return;
  const unsigned format = shown->format->format;
  // The frames are drawn at the window's own pixels, straight into its
  // picture when that has a layout of ours: no picture beside it to fill
  // and copy. SDL makes that picture anew at each size of the window.
  drawn_in_window_ = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  if (drawn_in_window_) software_ = std::make_unique<OffscreenRenderer>(*painter_, *shown);
  else software_ = std::make_unique<OffscreenRenderer>(*painter_, shown->w, shown->h, format);
  // The picture is new, and its first frame writes all of it.
  SDL_Surface* drawn = software_->surface();
  MakePagesPresent(drawn->pixels, std::size_t(drawn->pitch) * std::size_t(drawn->h));
}

DrawPath SdlBackend::ChoosePath() {
  // Without a graphics card (or when asked for the software renderer) the
  // picture is drawn by our own software path into a surface of ours and
  // copied to the window: no GL stack, and turned pictures drawn directly.
  // Only when the machine has a graphics device is OpenGL loaded to ask.
  if (const std::optional<DrawPath>& path = early_path_) {
    if (!path->software) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
      if (!renderer_) return {true, path->reason + " gave no renderer: " + SDL_GetError()};
    }
    return *path;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) return {true, std::string("no renderer: ") + SDL_GetError()};
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const std::string name = info.name ? info.name : "";
  std::string gl_renderer;
  // An OpenGL renderer leaves its context current on this thread.
  using GetString = const unsigned char*(APIENTRY*)(GLenum);
  if (name.starts_with("opengl") && SDL_GL_GetCurrentContext())
    if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      if (const unsigned char* text = get(GL_RENDERER)) gl_renderer = reinterpret_cast<const char*>(text);
  DrawPath path = DrawPath::ForRenderer(name, (info.flags & SDL_RENDERER_SOFTWARE) != 0, gl_renderer,
                                        (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
  if (path.software) {
    // The display's connection holds the rasteriser, its threads and its
    // memory: it goes with the window, and a window without OpenGL comes.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    display_reached_ = false;
    ReachDisplay();
    MakeWindow();
  }
  return path;
}

void SdlBackend::MakeWindow() {
  const SDL_Rect& at = placement_.windowed;
  // The software path draws a picture of the window's size: a window of
  // device pixels would show it scaled down (in a page, in a quarter of the
  // canvas).
  const Uint32 density = early_path_ && early_path_->software ? 0 : SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(config::kWindowTitle, at.x, at.y, at.w, at.h, SDL_WINDOW_RESIZABLE | density);
  if (!window_) {
    const std::string error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    display_reached_ = false;
    throw std::runtime_error(error);
  }
  SDL_GetWindowPosition(window_, &placement_.windowed.x, &placement_.windowed.y);
  SDL_GetWindowSize(window_, &placement_.windowed.w, &placement_.windowed.h);
  frame_pending_ = !placement_restored_;
  FitToFrame();
  if (placement_.full_screen && !SetFullScreen(true)) placement_.full_screen = false;
}

bool SdlBackend::SetFullScreen(bool on) {
  if (HasWindowManager(window_)) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
    engine::LogLine(std::string("cannot change to or from full screen: ") + SDL_GetError());
    return false;
  }
  // No one to ask: the window itself covers the display, without its frame,
  // and gives it back to where and how large it was.
  const SDL_Rect& windowed = placement_.windowed;
  SDL_Rect display{windowed.x, windowed.y, windowed.w, windowed.h};
  if (on && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) {
    engine::LogLine(std::string("cannot change to or from full screen: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowBordered(window_, on ? SDL_FALSE : SDL_TRUE);
  SDL_SetWindowSize(window_, display.w, display.h);
  SDL_SetWindowPosition(window_, display.x, display.y);
  return true;
}

void SdlBackend::FitToFrame() {
  if (!frame_pending_) return;
  // The desktop tells the size of its frame around the window only once it
  // has framed it, which may be a moment after the window is shown.
  WindowBorders b;
  if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0 ||
      b.top + b.left + b.bottom + b.right == 0)
    return;
  frame_pending_ = false;
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  // Smaller only, where the desktop put it: the window was centred for the
  // whole area, so it stays inside. Desktops disagree on whether a window's
  // position is that of its frame or of its inside, so it is not moved.
  const SDL_Rect fitted = WindowPlacement::Fitted(usable, b);
  if (fitted.w >= placement_.windowed.w) return;
  SDL_SetWindowSize(window_, fitted.w, fitted.h);
  placement_.windowed.w = fitted.w;
  placement_.windowed.h = fitted.h;
}

std::vector<SDL_Rect> SdlBackend::UsableAreas() {
  std::vector<SDL_Rect> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(i, &area) == 0 || SDL_GetDisplayBounds(i, &area) == 0) areas.push_back(area);
  }
  return areas;
}

void SdlBackend::ToggleFullScreen() {
  placement_.full_screen = !placement_.full_screen;
  if (!SetFullScreen(placement_.full_screen)) placement_.full_screen = !placement_.full_screen;
  must_redraw_ = true;
}

void SdlBackend::RememberPlacement(engine::IntStore& store) {
  if (!window_) return;
  try {
    placement_.Save(store);
  } catch (const std::exception& e) {
    engine::LogLine(std::string("the window's place is not kept: ") + e.what());
  }
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  scene_.reset();
  gpu_.reset();
  software_.reset();
  painter_.reset();  // its painters use the fonts
  fonts_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (display_reached_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlBackend::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_WINDOWEVENT) {
    const auto what = event.window.event;
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESTORED)
      must_redraw_ = true;
    // SDL frees the window's picture at the next look at it: the frames
    // start again on the new one, at the new size.
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED) software_.reset();
    if (!window_) return true;
    FitToFrame();
    // Kept as the window is when not full screen, which is where leaving
    // full screen goes back to.
    if ((what == SDL_WINDOWEVENT_MOVED || what == SDL_WINDOWEVENT_SIZE_CHANGED) && !placement_.full_screen &&
        (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
      SDL_GetWindowPosition(window_, &placement_.windowed.x, &placement_.windowed.y);
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      // A size the player chose is theirs, whatever the frame.
      if (w != placement_.windowed.w || h != placement_.windowed.h) frame_pending_ = false;
      placement_.windowed.w = w;
      placement_.windowed.h = h;
    }
    return true;
  }
  if (event.type == SDL_KEYDOWN && !event.key.repeat && window_ &&
      (event.key.keysym.sym == SDLK_F11 ||
       ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT)))) {
    ToggleFullScreen();
    return true;
  }
  input_.Handle(event);  // in window points, mapped as the last frame was drawn
  return true;
}

engine::Vec2 SdlBackend::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {float(w), float(h)};
}

void SdlBackend::FollowOutput(engine::Engine& engine) {
  if (software_path_ && !software_) StartSoftware();
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  else if (software_) w = software_->surface()->w, h = software_->surface()->h;
  if (w <= 0 || h <= 0) return;
  engine.SetOutputSize(w, h);
  int points_w = 0, points_h = 0;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  input_.SetOutput(engine.screenFit(), {float(points_w), float(points_h)});
}

render::SceneRenderer& SdlBackend::scene() { return software_path_ ? software_->scene() : *scene_; }

void SdlBackend::ShowSoftwareFrame(const std::vector<render::Rect>& changed) {
  if (drawn_in_window_) {
    std::vector<SDL_Rect> shown;
    for (const render::Rect& part : changed) shown.push_back({part.x, part.y, part.w, part.h});
    SDL_UpdateWindowSurfaceRects(window_, shown.data(), int(shown.size()));
    return;
  }
  // A window picture of another layout: ours is its size, and only the
  // changed parts travel to the display.
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  SDL_Surface* picture = software_->surface();
  std::vector<SDL_Rect> shown;
  for (const render::Rect& part : changed) shown.push_back({part.x, part.y, part.w, part.h});
#if defined(__EMSCRIPTEN__)
  PutOnCanvas(*picture, *window, shown);
#else
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  for (SDL_Rect& part : shown) {
    SDL_Rect to = part;
    SDL_BlitSurface(picture, &part, window, &to);
  }
  SDL_UpdateWindowSurfaceRects(window_, shown.data(), int(shown.size()));
#endif
}

void SdlBackend::PollInput(engine::Input& input) {
  // At the start of each frame: music whose conversion ended meanwhile starts.
  audio_->Update();
  if (hold_input_) {
    input.back_held = input_.backHeld();
    return;
  }
  input_.Fill(input);
}

void SdlBackend::Render(engine::Engine& engine) {
  if (!window_) return;  // the first frame, building the first screen before the window opens
  FollowOutput(engine);
  if (software_path_ && !software_) return;  // the window has no picture to draw into yet
  if (!must_redraw_ && screenshot_.empty() && engine.changeCount() == drawn_change_) return;
  if (presented_ == 0 && PaintingFirstFrame(engine)) return;
  const bool forced = must_redraw_ || presented_ == 0;
  if (!forced && screenshot_.empty() && AwaitingPainters(engine)) return;
  const std::uint64_t started = SDL_GetPerformanceCounter();
  must_redraw_ = false;
  drawn_change_ = engine.changeCount();
  if (software_path_) {
    std::vector<render::Rect> changed;
    if (forced || !screenshot_.empty()) {
      software_->Draw(engine);
      changed.push_back({0, 0, software_->surface()->w, software_->surface()->h});
    } else {
      changed = software_->DrawChanges(engine);
    }
    if (!screenshot_.empty()) {
      software_->SavePng(screenshot_, &screenshot_error_);
      screenshot_.clear();
    }
    if (changed.empty()) return;
    ShowSoftwareFrame(changed);
    Presented(started);
    return;
  }
  scene_->Draw(engine);
  if (!screenshot_.empty()) {
    // Read before presenting: after it the back buffer's content is undefined.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
      screenshot_error_ = std::string("cannot read the window: ") + SDL_GetError();
    else
      WritePng(screenshot_, shot, &screenshot_error_);
    SDL_FreeSurface(shot);
    screenshot_.clear();
  }
  SDL_RenderPresent(renderer_);
  Presented(started);
}

bool SdlBackend::PaintingFirstFrame(engine::Engine& engine) {
  // With painters the first frame's pictures were asked for as the window
  // opened, and it waits only for the slowest.
  if (Painter::ThreadsFor(config::kMostPainters) > 0) return false;
  // Without (the page) it would paint them all itself, a task of a tenth
  // of a second: they are painted some in each turn, as the frame will ask
  // for them, and nothing is shown until they all are.
  RendererPainter& painter = software_path_ ? static_cast<RendererPainter&>(software_->painter()) : *gpu_;
  render::DisplayList list = render::BuildDisplayList(engine);
  render::MapToOutput(list, engine.screenFit());
  const PictureOutput output{engine.screenFit().scale, list.logical};
  painter.sprites().SetOutput(output);
  const PaintOrders orders = OrdersOf(list, output);
  return !painter.PaintWithin(
      {painter.sprites().NotLoaded(orders.sprites), output, painter.texts().NotRendered(orders.texts)},
      config::kFirstFrameTurnSeconds);
}

bool SdlBackend::AwaitingPainters(engine::Engine& engine) {
  render::SceneRenderer& scene = software_path_ ? software_->scene() : *scene_;
  const double now = SecondsNow();
  if (scene.Painted(engine) || (awaiting_since_ && now - *awaiting_since_ >= config::kMostPaintingWaitSeconds)) {
    awaiting_since_.reset();
    return false;
  }
  if (!awaiting_since_) awaiting_since_ = now;
  return true;
}

void SdlBackend::Presented(std::uint64_t started) {
  draw_seconds_ = double(SDL_GetPerformanceCounter() - started) / double(SDL_GetPerformanceFrequency());
  // The start-up measurement (bench/window.sh) waits for this line.
  if (++presented_ == 1) {
    engine::LogLine("first frame presented");
    audio_->Open();
  }
  if (ahead_.empty()) return;
  // The frame just drawn set the output the pictures are painted for.
  SpriteLibrary& sprites = software_path_ ? software_->painter().sprites() : gpu_->sprites();
  painter_->PaintAhead({sprites.NotLoaded(ahead_), sprites.output(), {}});
  ahead_.clear();
}

void SdlBackend::PaintAhead(const std::vector<std::string>& pictures) {
  ahead_.insert(ahead_.end(), pictures.begin(), pictures.end());
}

playback::AudioOutput* SdlBackend::audioOutput() { return audio_.get(); }

void SdlBackend::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0 && engine::Engine::HasCurrent())
    engine::LogLine("cannot open " + url + ": " + SDL_GetError());
}

#if defined(__EMSCRIPTEN__)
bool SdlBackend::fullScreenOffered() { return window_ && PageOffersFullScreen(); }
void SdlBackend::RequestFullScreen() { RequestPageFullScreen(); }
#endif

}  // namespace sdl
