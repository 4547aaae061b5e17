#include "platform/sdl/SoftwarePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/NineSlice.h"
#include "platform/sdl/DoubledBlit.h"
#include "platform/sdl/PieceBlit.h"
#include "platform/sdl/TurnedBlit.h"

namespace sdl {
namespace {

// A top is kept over a region at most this many times the parts' area.
constexpr double kMostRegionPerPart = 2;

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
  if (!sprite.pixels || sprite.border > 0) return nullptr;
  const engine::Affine2& t = image.transform;
  return sprites().Pixels(image.sprite, int(std::lround(image.size.x * std::hypot(t.ax.x, t.ax.y))),
                          int(std::lround(image.size.y * std::hypot(t.ay.x, t.ay.y))));
}

void SoftwarePainter::Prepare(render::DisplayList& list, float scale) {
  RendererPainter::Prepare(list, scale);
  // The reach of a turned picture's ink bounds it more tightly than its
  // turned rectangle (the wheel's corners are empty).
  const float screen_area = list.screen.x * list.screen.y;
  for (render::Command& command : list.commands) {
    const auto* image = std::get_if<render::ImageCommand>(&command.what);
    if (!image || !command.shown()) continue;
    // Only a large picture hides enough of what moves under it to be worth
    // asking for it here.
    if (command.bounds.width() * command.bounds.height() * 4 >= screen_area) command.covers = Covers(*image, command);
    const SDL_Surface* pixels = TurnedPixels(*image);
    if (!pixels) continue;
    const float reach =
        sprites().Reach(pixels) * std::max(image->size.x / float(pixels->w), image->size.y / float(pixels->h));
    command.bounds = render::ScreenBounds(image->transform, image->min, image->size, command.clip, reach);
  }
}

render::Box SoftwarePainter::Covers(const render::ImageCommand& image, const render::Command& command) {
  const engine::Affine2& t = image.transform;
  if (!Upright(t) || image.tint.a < 1) return {};
  const SpriteTexture& sprite = sprites().Get(image.sprite);
  engine::Vec2 min = image.min, size = image.size;
  if (sprite.border > 0 && !sprite.opaque) {
    // A plate: its middle, inside the rounded corners.
    if (!sprite.solid_middle) return {};
    const render::Slice middle =
        render::NineSlice(sprite.width, sprite.height, sprite.border, sprite.density, image.min, image.size)[4];
    min = {middle.x, middle.y};
    size = {middle.w, middle.h};
  } else if (!sprite.opaque && !(sprite.uniform && (*sprite.uniform >> 24) == 255)) {
    return {};
  }
  const engine::Vec2 a = t.Apply(min), b = t.Apply(min + size);
  // A pixel in from each side: the edges are rounded to whole pixels.
  const render::Box covers = render::Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}
                                 .Inset(1)
                                 .Intersect(command.bounds);
  return covers.empty() ? render::Box{} : covers;
}

bool SoftwarePainter::WorthKeeping(const render::DisplayList& list, const std::vector<render::Rect>& parts,
                                   const render::StillTop& still, const render::Rect& region) const {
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
  // Taking the top paints all of its region three times over: parts
  // that hold little of it (the strips of the wheel above and below a
  // panel, the shaking gift beside it) are drawn at less cost as they are.
  return covered > parts_area && double(region.area()) <= kMostRegionPerPart * parts_area;
}

void SoftwarePainter::PaintChanges(const render::DisplayList& list, const std::vector<render::Rect>& parts,
                                   const render::StillTop& still) {
  const bool held = kept_top_.Holds(still.digest, parts);
  // Kept over all the parts moving now, and over what the same top held
  // before (a pulse that grows back), so that it is taken once.
  render::Rect region = kept_top_.digest() == still.digest ? kept_top_.region() : render::Rect{};
  for (const render::Rect& part : parts) region = region.Union(part);
  if (!held && !WorthKeeping(list, parts, still, region)) {
    // Kept while the same top stays: what moves under it may cover little
    // of it in one frame (a label's pulse) and much in the next.
    if (kept_top_.digest() != still.digest) kept_top_.Drop();
    Paint(list, parts);
    return;
  }
  std::vector<render::Rect> drawn = parts;
  if (!held) {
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
  if (sprite.border > 0) {
    DrawNineSlice(image, sprite, tint, clip);
    return true;
  }
  if (!Upright(t)) {
    if (const SDL_Surface* pixels = TurnedPixels(image))
      Turn(*pixels, image.transform, image.min, image.size, tint, clip, sprites().Reach(pixels));
    return true;
  }
  // On whole pixels, its edges rounded: a picture that comes to rest on a
  // whole pixel from a hair short of it (the end of a dealt card's slide)
  // lands there, where cutting the fraction off would leave it a pixel
  // short, and off by a pixel from a whole redraw of the same frame. Then
  // a solid picture drawn twice as large (a background painted at half
  // density) is doubled as it goes, any other stretched (linear) and
  // blended straight into place.
  const engine::Vec2 centre = t.Apply(image.min + image.size * 0.5f);
  const float w = image.size.x * sx, h = image.size.y * sy;
  const float left = centre.x - w / 2, top = screenHeight() - centre.y - h / 2;
  const int x0 = int(std::lround(left)), y0 = int(std::lround(top));
  const SDL_Rect at{x0, y0, int(std::lround(left + w)) - x0, int(std::lround(top + h)) - y0};
  if (at.w <= 0 || at.h <= 0) return true;
  const unsigned char modulate[4] = {tint.r, tint.g, tint.b, tint.a};
  if (sprite.uniform) {
    FillBlended(target_, clip, at, *sprite.uniform, modulate);
    return true;
  }
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  if (sprite.opaque && plain && at.w == 2 * sprite.width && at.h == 2 * sprite.height) {
    DrawDoubled(target_, clip, *sprite.pixels, at.x, at.y, doubled_rows_);
    return true;
  }
  StretchBlended(target_, clip, *sprite.pixels, {0, 0, sprite.width, sprite.height}, at, modulate);
  return true;
}

void SoftwarePainter::DrawNineSlice(const render::ImageCommand& image, const SpriteTexture& sprite, Tint tint,
                                    const SDL_Rect& clip) {
  const engine::Affine2& t = image.transform;
  const bool upright = Upright(t);
  const float sx = std::hypot(t.ax.x, t.ax.y), sy = std::hypot(t.ay.x, t.ay.y);
  const unsigned char modulate[4] = {tint.r, tint.g, tint.b, tint.a};
  const auto slices = render::NineSlice(sprite.width, sprite.height, sprite.border, sprite.density, image.min, image.size);
  for (std::size_t i = 0; i < slices.size(); ++i) {
    const render::Slice& s = slices[i];
    if (s.w <= 0 || s.h <= 0 || s.source.empty()) continue;
    const SDL_Rect src{s.source.x, s.source.y, s.source.w, s.source.h};
    if (!upright) {
      Turn(*sprite.pixels, src, t, {s.x, s.y}, {s.w, s.h}, tint, clip, 0);
      continue;
    }
    // Each piece on whole pixels, its edges rounded, so that pieces sharing
    // an edge meet exactly however the panel scales (a gap or an overlap
    // between them would show once it is translucent).
    const engine::Vec2 centre = t.Apply({s.x + s.w / 2, s.y + s.h / 2});
    const float w = s.w * sx, h = s.h * sy;
    const float left = centre.x - w / 2, top = screenHeight() - centre.y - h / 2;
    const int x0 = int(std::lround(left)), y0 = int(std::lround(top));
    const int x1 = int(std::lround(left + w)), y1 = int(std::lround(top + h));
    if (x1 <= x0 || y1 <= y0) continue;
    if (const std::optional<std::uint32_t>& colour = sprite.piece_colours[i]) {
      FillBlended(target_, clip, {x0, y0, x1 - x0, y1 - y0}, *colour, modulate);
      continue;
    }
      StretchBlended(target_, clip, *sprite.pixels, src, {x0, y0, x1 - x0, y1 - y0}, modulate);
  }
}

bool SoftwarePainter::DrawTextItself(const render::TextCommand& text, const TextTexture& rendered, Tint tint,
                                     const SDL_Rect& clip) {
  if (rendered.pixels.pixels.empty()) return false;
  SDL_RenderFlush(renderer());
  // SDL only reads through the pointer here.
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(rendered.pixels.pixels.data()), rendered.pixels.width, rendered.pixels.height, 32,
      rendered.pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) return false;
  const engine::Affine2& t = text.transform;
  if (Upright(t)) {
    const float w = text.extent.x * t.ax.x, h = text.extent.y * t.ay.y;
    SDL_Rect at;
    if (std::fabs(w - float(pixels->w)) < 0.5f && std::fabs(h - float(pixels->h)) < 0.5f) {
      // Rendered at the size it is shown: copied pixel for pixel from a
      // whole device pixel, so that no stroke is softened by half a pixel.
      const engine::Vec2 top_left = t.Apply({text.at.x, text.at.y + text.extent.y});
      at = {int(std::lround(top_left.x)), int(std::lround(screenHeight() - top_left.y)), pixels->w, pixels->h};
    } else {
      // Scaled (a panel growing in): stretched over where it lands.
      const engine::Vec2 centre = t.Apply(text.at + text.extent * 0.5f);
      const float left = centre.x - w / 2, top = screenHeight() - centre.y - h / 2;
      const int x0 = int(std::lround(left)), y0 = int(std::lround(top));
      at = {x0, y0, int(std::lround(left + w)) - x0, int(std::lround(top + h)) - y0};
    }
    const unsigned char modulate[4] = {tint.r, tint.g, tint.b, tint.a};
    if (at.w > 0 && at.h > 0) StretchBlended(target_, clip, *pixels, {0, 0, pixels->w, pixels->h}, at, modulate);
  } else {
    // Turned by the renderer it would take the nearest pixel, which drops
    // thin strokes from one frame to the next (a Khmer letter's telling
    // stroke): turned here from its rendered pixels, filtered.
    Turn(*pixels, t, text.at, text.extent, tint, clip, 0);
  }
  SDL_FreeSurface(pixels);
  return true;
}

void SoftwarePainter::Turn(const SDL_Surface& pixels, const engine::Affine2& t, engine::Vec2 min, engine::Vec2 size,
                           Tint tint, const SDL_Rect& clip, float reach) {
  Turn(pixels, SDL_Rect{0, 0, pixels.w, pixels.h}, t, min, size, tint, clip, reach);
}

void SoftwarePainter::Turn(const SDL_Surface& pixels, const SDL_Rect& src, const engine::Affine2& t, engine::Vec2 min,
                           engine::Vec2 size, Tint tint, const SDL_Rect& clip, float reach) {
  const float x = min.x, y = min.y, w = size.x, h = size.y;
  const float height = screenHeight();
  const engine::Affine2 to_screen{{t.origin.x, height - t.origin.y}, {t.ax.x, -t.ax.y}, {t.ay.x, -t.ay.y}};
  engine::Affine2 to_local;
  if (!to_screen.Invert(to_local)) return;
  const float su = float(src.w) / w, sv = float(src.h) / h;
  const engine::Affine2 local_to_source{{src.x - x * su, src.y + (y + h) * sv}, {su, 0}, {0, -sv}};
  const engine::Vec2 corners[4] = {to_screen.Apply({x, y}), to_screen.Apply({x + w, y}), to_screen.Apply({x, y + h}),
                                   to_screen.Apply({x + w, y + h})};
  const unsigned char modulate[4] = {tint.r, tint.g, tint.b, tint.a};
  DrawTurned(target_, clip, pixels, src, local_to_source.Then(to_local), corners, modulate, reach);
}

}  // namespace sdl
