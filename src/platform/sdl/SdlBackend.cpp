#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlConfig.h"

namespace sdl {

SdlBackend::SdlBackend() : input_({float(config::kLogicalWidth), float(config::kLogicalHeight)}) {
  // Touches arrive as finger events only; the mouse is not turned into touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_StopTextInput();  // no text is typed: taps and the back key only
  window_ = SDL_CreateWindow(config::kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config::kInitialWindowWidth, config::kInitialWindowHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  SDL_RenderSetLogicalSize(renderer_, config::kLogicalWidth, config::kLogicalHeight);
  fonts_ = std::make_unique<FontLibrary>();
  scene_ = std::make_unique<SceneRenderer>(renderer_, *fonts_);
  audio_ = std::make_unique<SdlAudio>();
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  scene_.reset();
  fonts_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_WINDOWEVENT) {
    const auto what = event.window.event;
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESTORED)
      must_redraw_ = true;
    return true;
  }
  input_.Handle(event);
  return true;
}

void SdlBackend::PollInput(engine::Input& input) {
  if (hold_input_) {
    input.back_held = input_.backHeld();
    return;
  }
  input_.Fill(input);
}

float SdlBackend::PixelScale() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const float sx = float(w) / config::kLogicalWidth, sy = float(h) / config::kLogicalHeight;
  return std::max(1.0f, std::min(sx, sy));
}

void SdlBackend::Render(engine::Engine& engine) {
  if (!must_redraw_ && screenshot_.empty() && engine.changeCount() == drawn_change_) return;
  must_redraw_ = false;
  drawn_change_ = engine.changeCount();
  scene_->Draw(engine, PixelScale());
  if (!screenshot_.empty()) {
    // Read before presenting: after it the back buffer's content is undefined.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);  // read the whole output, bars included
    if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
      screenshot_error_ = std::string("cannot read the window: ") + SDL_GetError();
    else
      WritePng(screenshot_, shot, &screenshot_error_);
    SDL_RenderSetLogicalSize(renderer_, config::kLogicalWidth, config::kLogicalHeight);
    SDL_FreeSurface(shot);
    screenshot_.clear();
  }
  SDL_RenderPresent(renderer_);
  ++presented_;
}

engine::AudioOutput* SdlBackend::audioOutput() { return audio_.get(); }

void SdlBackend::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0 && engine::Engine::HasCurrent())
    engine::Engine::Current().log().Write("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace sdl
