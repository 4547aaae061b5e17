/*
 * Draws an engine's scene into a memory surface through SDL's software renderer. The constructors
 * all end in StartOn, which stacks the renderer, the SoftwarePainter and the SceneRenderer on the
 * surface; they differ in who owns the surface and the Painter. Both drawing calls give the engine
 * the surface's size before the scene reads it.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlConfig.h"
#include "platform/sdl/SoftwarePainter.h"

namespace sdl {

// The fonts are declared before the painter that is built on them, so they are made first and
// destroyed after it.
OffscreenRenderer::OffscreenRenderer(const render::PictureProvider& pictures, int width, int height, unsigned format)
    : own_fonts_(std::make_unique<FontLibrary>()),
      own_painter_(std::make_unique<Painter>(*own_fonts_, pictures, Painter::ThreadsFor(config::kMostPainters))) {
  Start(*own_painter_, width, height, format);
}

OffscreenRenderer::OffscreenRenderer(Painter& painter, int width, int height, unsigned format) {
  Start(painter, width, height, format);
}

OffscreenRenderer::OffscreenRenderer(Painter& painter, SDL_Surface& target) : surface_(&target), owns_surface_(false) {
  StartOn(painter);
}

void OffscreenRenderer::Start(Painter& painter, int width, int height, unsigned format) {
  // Every other format, the default 0 included, becomes ARGB8888.
  if (format != SDL_PIXELFORMAT_RGB888) format = SDL_PIXELFORMAT_ARGB8888;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  if (!surface_) throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
  StartOn(painter);
}

void OffscreenRenderer::StartOn(Painter& painter) {
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // The destructor does not run when a constructor throws, so an owned surface has to be freed
    // here.
    if (owns_surface_) SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("cannot start the software renderer: ") + SDL_GetError());
  }
  painter_ = std::make_unique<SoftwarePainter>(renderer_, *surface_, painter);
  scene_ = std::make_unique<render::SceneRenderer>(*painter_);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The scene was built on the painter, so it goes first.
  scene_.reset();
  painter_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  if (owns_surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(engine::Engine& engine) {
  engine.SetOutputSize(surface_->w, surface_->h);
  scene_->Draw(engine);
  SDL_RenderPresent(renderer_);
}

std::vector<render::Rect> OffscreenRenderer::DrawChanges(engine::Engine& engine) {
  engine.SetOutputSize(surface_->w, surface_->h);
  std::vector<render::Rect> changed = scene_->DrawChanges(engine);
  // Presenting flushes SDL's queued drawing into the surface; with no changes the step is skipped.
  if (!changed.empty()) SDL_RenderPresent(renderer_);
  return changed;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string* error) const {
  return WritePng(path, surface_, error);
}

}  // namespace sdl
