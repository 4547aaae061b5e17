#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class Engine;
}

namespace sdl {

class FontLibrary;
class SceneRenderer;

// The window's picture without a window: the software renderer drawing into
// a surface of the engine's screen size. Tests and headless screenshots use
// it; no video driver is needed.
class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(int width = 1280, int height = 720);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  void Draw(engine::Engine& engine);
  bool SavePng(const std::string& path, std::string* error) const;
  SceneRenderer& scene() { return *scene_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace sdl
