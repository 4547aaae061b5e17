#include "platform/sdl/SoftwarePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/TurnedBlit.h"

namespace sdl {
namespace {

bool Upright(const engine::Affine2& t) { return std::fabs(t.ax.y) < 1e-4f && std::fabs(t.ay.x) < 1e-4f; }

}  // namespace

SoftwarePainter::SoftwarePainter(SDL_Renderer* renderer, SDL_Surface& target, Painter& painter)
    : RendererPainter(renderer, painter), target_(target) {}

const SDL_Surface* SoftwarePainter::OwnPixels(const render::ImageCommand& image) {
  if (image.sprite.empty()) return nullptr;
  const engine::Affine2& t = image.transform;
  const int width = int(std::lround(image.size.x * std::hypot(t.ax.x, t.ax.y)));
  const int height = int(std::lround(image.size.y * std::hypot(t.ay.x, t.ay.y)));
  if (Upright(t)) {
    // Drawn at its own size, a plain copy by the renderer. Scaled (a
    // button's pulse, a new size in every frame), it is scaled here from its
    // own pixels: the renderer would make and fill a picture of the new
    // size for each copy.
    const SpriteTexture& sprite = sprites().Get(image.sprite);
    if (!sprite.texture || sprite.border > 0 || (width == sprite.width && height == sprite.height)) return nullptr;
    return sprites().Pixels(image.sprite, sprite.width, sprite.height);
  }
  // Its painted pixels are kept, to be scaled to each size it is drawn at.
  const SpriteTexture& sprite = sprites().Get(image.sprite, true);
  if (!sprite.texture || sprite.border > 0) return nullptr;
  return sprites().Pixels(image.sprite, width, height);
}

void SoftwarePainter::Prepare(render::DisplayList& list, float scale) {
  RendererPainter::Prepare(list, scale);
  // The reach of a turned picture's ink bounds it more tightly than its
  // turned rectangle (the wheel's corners are empty).
  for (render::Command& command : list.commands) {
    const auto* image = std::get_if<render::ImageCommand>(&command.what);
    if (!image || !command.shown()) continue;
    const SDL_Surface* pixels = OwnPixels(*image);
    if (!pixels) continue;
    const float reach =
        sprites().Reach(pixels) * std::max(image->size.x / float(pixels->w), image->size.y / float(pixels->h));
    command.bounds = render::ScreenBounds(image->transform, image->min, image->size, command.clip, reach);
  }
}

bool SoftwarePainter::DrawImageItself(const render::ImageCommand& image, const SpriteTexture&, Tint tint,
                                      const SDL_Rect& clip) {
  const SDL_Surface* pixels = OwnPixels(image);
  if (!pixels) return false;
  const engine::Affine2& t = image.transform;
  const float x = image.min.x, y = image.min.y, w = image.size.x, h = image.size.y;
  if (w <= 0 || h <= 0 || std::hypot(t.ax.x, t.ax.y) < 1e-6f || std::hypot(t.ay.x, t.ay.y) < 1e-6f) return true;
  // Into our own surface: what the renderer has queued goes first.
  SDL_RenderFlush(renderer());
  const float height = screenHeight();
  const engine::Affine2 to_screen{{t.origin.x, height - t.origin.y}, {t.ax.x, -t.ax.y}, {t.ay.x, -t.ay.y}};
  engine::Affine2 to_local;
  if (!to_screen.Invert(to_local)) return true;
  const SDL_Rect src{0, 0, pixels->w, pixels->h};
  const float su = float(src.w) / w, sv = float(src.h) / h;
  const engine::Affine2 local_to_source{{src.x - x * su, src.y + (y + h) * sv}, {su, 0}, {0, -sv}};
  const engine::Vec2 corners[4] = {to_screen.Apply({x, y}), to_screen.Apply({x + w, y}), to_screen.Apply({x, y + h}),
                                   to_screen.Apply({x + w, y + h})};
  const unsigned char modulate[4] = {tint.r, tint.g, tint.b, tint.a};
  DrawTurned(target_, clip, *pixels, src, local_to_source.Then(to_local), corners, modulate, sprites().Reach(pixels));
  return true;
}

}  // namespace sdl
