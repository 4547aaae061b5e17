#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"

#include "platform/sdl/SdlConfig.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class Engine;
}

namespace render {
class PictureProvider;
class SceneRenderer;
}  // namespace render

namespace sdl {

class FontLibrary;
class Painter;
class SoftwarePainter;

// The window's picture without a window: the software path drawing into a
// surface of device pixels, which is the output the engine lays its screen
// out for (it is told the surface's size before each picture). Tests and
// headless screenshots use it; no video driver is needed.
class OffscreenRenderer {
 public:
  // `format`: the surface's pixel format, ARGB8888 or one with the same
  // layout (a window's XRGB8888, so that showing it is a plain copy).
  explicit OffscreenRenderer(const render::PictureProvider& pictures, int width = config::kLogicalWidth,
                             int height = config::kLogicalHeight,
                             unsigned format = 0);
  // One that shares the painter of its owner (a window).
  OffscreenRenderer(Painter& painter, int width, int height, unsigned format);
  // One that draws into `target`, a surface of its owner (a window's own
  // picture) that outlives it: ARGB8888 or XRGB8888.
  OffscreenRenderer(Painter& painter, SDL_Surface& target);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  void Draw(engine::Engine& engine);
  // Draws only what changed since the last picture; returns where (device
  // pixels, y down), nothing when nothing changed.
  std::vector<render::Rect> DrawChanges(engine::Engine& engine);
  bool SavePng(const std::string& path, std::string* error) const;
  render::SceneRenderer& scene() { return *scene_; }
  SoftwarePainter& painter() { return *painter_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  bool owns_surface_ = true;
  SDL_Renderer* renderer_ = nullptr;
  void Start(Painter& painter, int width, int height, unsigned format);
  void StartOn(Painter& painter);

  std::unique_ptr<FontLibrary> own_fonts_;  // when not shared
  std::unique_ptr<Painter> own_painter_;
  std::unique_ptr<SoftwarePainter> painter_;
  std::unique_ptr<render::SceneRenderer> scene_;
};

}  // namespace sdl
