#include "platform/sdl/SoftwarePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/DoubledBlit.h"
#include "platform/sdl/TurnedBlit.h"

namespace sdl {
namespace {

// Neither turned nor mirrored: a half turn has no cross terms either, but
// its axes point the other way.
bool Upright(const engine::Affine2& t) {
  return std::fabs(t.ax.y) < 1e-4f && std::fabs(t.ay.x) < 1e-4f && t.ax.x > 0 && t.ay.y > 0;
}

}  // namespace

SoftwarePainter::SoftwarePainter(SDL_Renderer* renderer, SDL_Surface& target, Painter& painter)
    : RendererPainter(renderer, painter, SpriteLibrary::Keep::Pixels), target_(target) {}

const SDL_Surface* SoftwarePainter::TurnedPixels(const render::ImageCommand& image) {
  if (image.sprite.empty() || Upright(image.transform)) return nullptr;
  const SpriteTexture& sprite = sprites().Get(image.sprite, true);
  if (!sprite.pixels) return nullptr;
  const engine::Affine2& t = image.transform;
  return sprites().Pixels(image.sprite, int(std::lround(image.size.x * std::hypot(t.ax.x, t.ax.y))),
                          int(std::lround(image.size.y * std::hypot(t.ay.x, t.ay.y))));
}

void SoftwarePainter::Prepare(render::DisplayList& list, float scale) {
  RendererPainter::Prepare(list, scale);
  // The reach of a turned picture's ink bounds it more tightly than its
  // turned rectangle (the wheel's corners are empty).
  for (render::Command& command : list.commands) {
    const auto* image = std::get_if<render::ImageCommand>(&command.what);
    if (!image || !command.shown()) continue;
    const SDL_Surface* pixels = TurnedPixels(*image);
    if (!pixels) continue;
    const float reach =
        sprites().Reach(pixels) * std::max(image->size.x / float(pixels->w), image->size.y / float(pixels->h));
    command.bounds = render::ScreenBounds(image->transform, image->min, image->size, command.clip, reach);
  }
}

bool SoftwarePainter::WorthKeeping(const render::DisplayList& list, const std::vector<render::Rect>& parts,
                                   const render::StillTop& still) const {
  const render::Rect screen{0, 0, target_.w, target_.h};
  if (parts.empty() || still.from >= list.commands.size()) return false;
  double parts_area = 0, covered = 0;
  for (const render::Rect& part : parts) {
    if (part == screen) return false;
    parts_area += double(part.area());
    const render::Box area{float(part.x), screenHeight() - float(part.y + part.h), float(part.x + part.w),
                           screenHeight() - float(part.y)};
    for (std::size_t i = still.from; i < list.commands.size(); ++i) {
      const render::Box over = list.commands[i].bounds.Intersect(area);
      if (!over.empty()) covered += double(over.x1 - over.x0) * double(over.y1 - over.y0);
    }
  }
  return covered > parts_area;
}

void SoftwarePainter::PaintChanges(const render::DisplayList& list, const std::vector<render::Rect>& parts,
                                   const render::StillTop& still) {
  const bool held = kept_top_.Holds(still.digest, parts);
  if (!held && !WorthKeeping(list, parts, still)) {
    // Kept while the same top stays: what moves under it may cover little
    // of it in one frame (a label's pulse) and much in the next.
    if (kept_top_.digest() != still.digest) kept_top_.Drop();
    Paint(list, parts);
    return;
  }
  std::vector<render::Rect> drawn = parts;
  if (!held) {
    // Kept over all the parts moving now, and over what the same top held
    // before (a pulse that grows back), so that it is taken once.
    render::Rect region = kept_top_.digest() == still.digest ? kept_top_.region() : render::Rect{};
    for (const render::Rect& part : parts) region = region.Union(part);
    PaintCommands(list, {region}, still.from, list.commands.size(), {0, 0, 0, 255});
    SDL_RenderFlush(renderer());
    kept_top_.TakeOverBlack(target_, region);
    PaintCommands(list, {region}, still.from, list.commands.size(), {255, 255, 255, 255});
    SDL_RenderFlush(renderer());
    kept_top_.TakeOverWhite(target_, still.digest);
    // The whole region held the top alone: all of it is drawn again.
    drawn = {kept_top_.region()};
  }
  PaintCommands(list, drawn, 0, still.from);
  SDL_RenderFlush(renderer());
  for (const render::Rect& part : drawn) kept_top_.LayOver(target_, part);
  EndFrame();
}

bool SoftwarePainter::DrawImageItself(const render::ImageCommand& image, const SpriteTexture& sprite, Tint tint,
                                      const SDL_Rect& clip) {
  if (!sprite.pixels) return false;
  const engine::Affine2& t = image.transform;
  const float sx = std::hypot(t.ax.x, t.ax.y), sy = std::hypot(t.ay.x, t.ay.y);
  if (image.size.x <= 0 || image.size.y <= 0 || sx < 1e-6f || sy < 1e-6f) return true;
  // Into our own surface: what the renderer has queued goes first.
  SDL_RenderFlush(renderer());
  if (!Upright(t)) {
    if (const SDL_Surface* pixels = TurnedPixels(image))
      Turn(*pixels, image.transform, image.min, image.size, tint, clip, sprites().Reach(pixels));
    return true;
  }
  // Where the renderer would put it, to the pixel, and as it would: copied
  // at its own size, a solid picture drawn twice as large (a background
  // painted at half density) blended as it goes, else stretched (linear)
  // and then copied.
  const engine::Vec2 centre = t.Apply(image.min + image.size * 0.5f);
  const float w = image.size.x * sx, h = image.size.y * sy;
  SDL_Rect at{int(centre.x - w / 2), int(screenHeight() - centre.y - h / 2), int(w), int(h)};
  if (at.w <= 0 || at.h <= 0) return true;
  if (sprite.uniform) {
    FillUniform(*sprite.uniform, tint, at);
    return true;
  }
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  if (sprite.opaque && plain && at.w == 2 * sprite.width && at.h == 2 * sprite.height) {
    DrawDoubled(target_, clip, *sprite.pixels, at.x, at.y, doubled_rows_);
    return true;
  }
  SDL_Surface* drawn = sprite.pixels;
  if (at.w != sprite.width || at.h != sprite.height) {
    drawn = Stretched(*sprite.pixels, at.w, at.h);
    if (!drawn) {
      Turn(*sprite.pixels, image.transform, image.min, image.size, tint, clip, sprites().Reach(sprite.pixels));
      return true;
    }
  }
  SDL_SetSurfaceColorMod(drawn, tint.r, tint.g, tint.b);
  SDL_SetSurfaceAlphaMod(drawn, tint.a);
  SDL_SetSurfaceBlendMode(drawn, sprite.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The renderer keeps its own cut of the surface: it is put back.
  SDL_Rect renderer_clip;
  SDL_GetClipRect(&target_, &renderer_clip);
  SDL_SetClipRect(&target_, &clip);
  SDL_Rect part{0, 0, at.w, at.h};
  SDL_BlitSurface(drawn, &part, &target_, &at);
  SDL_SetClipRect(&target_, &renderer_clip);
  return true;
}

void SoftwarePainter::FillUniform(std::uint32_t colour, Tint tint, const SDL_Rect& at) {
  auto channel = [&](int shift, unsigned char by) { return Uint8((((colour >> shift) & 0xff) * (by + 1u)) >> 8); };
  const Uint8 a = channel(24, tint.a);
  if (a == 0) return;
  // The renderer fills within the cut it has; queued, so drawn in order.
  SDL_SetRenderDrawBlendMode(renderer(), a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer(), channel(16, tint.r), channel(8, tint.g), channel(0, tint.b), a);
  SDL_RenderFillRect(renderer(), &at);
  SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_NONE);
}

SDL_Surface* SoftwarePainter::Stretched(SDL_Surface& pixels, int width, int height) {
  if (width > kMostStretched || height > kMostStretched) return nullptr;
  // One surface per layout, kept at the largest size asked for: a picture
  // that changes size in every frame (a button's pulse) costs no new one.
  SDL_Surface*& scratch = pixels.format->format == SDL_PIXELFORMAT_RGB888 ? stretched_solid_ : stretched_;
  if (!scratch || scratch->w < width || scratch->h < height) {
    const int w = std::max(width, scratch ? scratch->w : 0), h = std::max(height, scratch ? scratch->h : 0);
    SDL_FreeSurface(scratch);
    scratch = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, pixels.format->format);
    if (!scratch) return nullptr;
  }
  SDL_Rect into{0, 0, width, height};
  return SDL_SoftStretchLinear(&pixels, nullptr, scratch, &into) == 0 ? scratch : nullptr;
}

SoftwarePainter::~SoftwarePainter() {
  SDL_FreeSurface(stretched_);
  SDL_FreeSurface(stretched_solid_);
}

bool SoftwarePainter::DrawTextItself(const render::TextCommand& text, const TextTexture& rendered, Tint tint,
                                     const SDL_Rect& clip) {
  // An upright text is copied at its own pixels by the renderer. A turned
  // one would be turned there by taking the nearest pixel, which drops thin
  // strokes from one frame to the next (a Khmer letter's telling stroke):
  // it is turned here from its rendered pixels, filtered.
  if (Upright(text.transform) || rendered.pixels.pixels.empty()) return false;
  SDL_RenderFlush(renderer());
  // SDL only reads through the pointer here.
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(rendered.pixels.pixels.data()), rendered.pixels.width, rendered.pixels.height, 32,
      rendered.pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) return false;
  Turn(*pixels, text.transform, text.at, text.extent, tint, clip, 0);
  SDL_FreeSurface(pixels);
  return true;
}

void SoftwarePainter::Turn(const SDL_Surface& pixels, const engine::Affine2& t, engine::Vec2 min, engine::Vec2 size,
                           Tint tint, const SDL_Rect& clip, float reach) {
  const float x = min.x, y = min.y, w = size.x, h = size.y;
  const float height = screenHeight();
  const engine::Affine2 to_screen{{t.origin.x, height - t.origin.y}, {t.ax.x, -t.ax.y}, {t.ay.x, -t.ay.y}};
  engine::Affine2 to_local;
  if (!to_screen.Invert(to_local)) return;
  const SDL_Rect src{0, 0, pixels.w, pixels.h};
  const float su = float(src.w) / w, sv = float(src.h) / h;
  const engine::Affine2 local_to_source{{src.x - x * su, src.y + (y + h) * sv}, {su, 0}, {0, -sv}};
  const engine::Vec2 corners[4] = {to_screen.Apply({x, y}), to_screen.Apply({x + w, y}), to_screen.Apply({x, y + h}),
                                   to_screen.Apply({x + w, y + h})};
  const unsigned char modulate[4] = {tint.r, tint.g, tint.b, tint.a};
  DrawTurned(target_, clip, pixels, src, local_to_source.Then(to_local), corners, modulate, reach);
}

}  // namespace sdl
