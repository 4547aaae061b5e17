#include "platform/sdl/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/render/NineSlice.h"
#include "platform/sdl/ImageTexture.h"
#include "platform/sdl/Painter.h"

namespace sdl {
namespace {

// The largest distance from the picture's centre to a corner of a pixel
// with any ink. In a row the farthest is its first or its last inked pixel,
// so each row is read from both ends only as far as the ink: a round
// picture (the wheel, turned in the first frame) is mostly not read.
float InkReach(const SDL_Surface& surface) {
  float reach_squared = 0;
  const float cx = float(surface.w) / 2, cy = float(surface.h) / 2;
  auto reach = [&](int x, int y) {
    const float dx = std::max(std::fabs(float(x) - cx), std::fabs(float(x + 1) - cx));
    const float dy = std::max(std::fabs(float(y) - cy), std::fabs(float(y + 1) - cy));
    reach_squared = std::max(reach_squared, dx * dx + dy * dy);
  };
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    int first = 0;
    while (first < surface.w && (row[first] >> 24) == 0) ++first;
    if (first == surface.w) continue;
    int last = surface.w - 1;
    while ((row[last] >> 24) == 0) --last;
    reach(first, y);
    reach(last, y);
  }
  return std::sqrt(reach_squared);
}

// A new surface of `width` x `height` holding `image` stretched to it.
SDL_Surface* SizedSurface(const render::ArgbImage& image, int width, int height) {
  // SDL only reads through the pointer here.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* sized =
      source ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  const bool same = source && image.width == width && image.height == height;
  if (sized && (same ? SDL_BlitSurface(source, nullptr, sized, nullptr)
                     : SDL_SoftStretchLinear(source, nullptr, sized, nullptr)) != 0) {
    // A copy that failed is not handed on half filled; the caller gets null instead.
    SDL_FreeSurface(sized);
    sized = nullptr;
  }
  // This frees only the wrapper, since the pixels belong to `image`.
  if (source) SDL_FreeSurface(source);
  return sized;
}

// The pointers are not cleared, so each sprite may be released only once. Pixels under a surface
// stay with kept_.
void Release(const SpriteTexture& sprite) {
  if (sprite.texture) SDL_DestroyTexture(sprite.texture);
  if (sprite.pixels) SDL_FreeSurface(sprite.pixels);
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, Painter& painter, Keep keep)
    : renderer_(renderer), painter_(painter), keep_(keep) {}

SpriteLibrary::~SpriteLibrary() { DropAll(); }

void SpriteLibrary::DropAll() {
  for (auto& [name, sprite] : textures_) Release(sprite);
  textures_.clear();
  if (missing_) Release(*missing_);
  missing_.reset();
  for (auto& [name, surface] : pixels_) SDL_FreeSurface(surface);
  pixels_.clear();
  reach_.clear();
  kept_.clear();
  sources_.clear();
}

void SpriteLibrary::SetOutput(const PictureOutput& output) {
  if (output == output_) return;
  DropAll();
  output_ = output;
}

namespace {

// The colour of every pixel of `part` of `image`, when they are all one.
std::optional<std::uint32_t> OneColour(const render::ArgbImage& image, const render::Rect& part) {
  if (part.empty()) return std::nullopt;
  const std::uint32_t first = image.pixels[std::size_t(part.y) * std::size_t(image.width) + std::size_t(part.x)];
  for (int y = part.y; y < part.y + part.h; ++y)
    for (int x = part.x; x < part.x + part.w; ++x)
      if (image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] != first) return std::nullopt;
  return first;
}

// Whether every pixel of `part` of `image` is solid.
bool Solid(const render::ArgbImage& image, const render::Rect& part) {
  if (part.empty()) return false;
  for (int y = part.y; y < part.y + part.h; ++y)
    for (int x = part.x; x < part.x + part.w; ++x)
      if ((image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] >> 24) != 0xff) return false;
  return true;
}

}  // namespace

SpriteTexture SpriteLibrary::Upload(const std::string& name, render::Picture& painted) {
  SpriteTexture sprite;
  sprite.border = painted.border;
  sprite.density = painted.density;
  sprite.opaque = painted.opaque;
  sprite.width = painted.image.width;
  sprite.height = painted.image.height;
  if (keep_ == Keep::Textures || painted.image.pixels.empty()) {
    sprite.texture = ImageTexture(renderer_, painted.image, painted.opaque);
    return sprite;
  }
  // The surface reads the kept pixels in place; a solid picture is read
  // without its alpha, in the layout of the window, so that it is copied.
  render::ArgbImage& image = kept_[name] = std::move(painted.image);
  if (std::all_of(image.pixels.begin(), image.pixels.end(), [&](std::uint32_t p) { return p == image.pixels[0]; }))
    sprite.uniform = image.pixels[0];
  if (sprite.border > 0) {
    const auto slices = render::NineSlice(image.width, image.height, sprite.border, sprite.density, {0, 0},
                                          {float(image.width), float(image.height)});
    for (std::size_t i = 0; i < slices.size(); ++i)
      sprite.piece_colours[i] = OneColour(image, slices[i].source);
    sprite.solid_middle = Solid(image, slices[4].source);
  }
  sprite.pixels = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                     image.width * 4,
                                                     sprite.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
  return sprite;
}

std::vector<std::string> SpriteLibrary::NotLoaded(const std::vector<std::string>& names) const {
  std::vector<std::string> missing;
  // Names already found to have no picture are left out too, so they are not asked for again.
  for (const std::string& name : names)
    if (!textures_.count(name) && !unknown_.count(name)) missing.push_back(name);
  return missing;
}

const SDL_Surface* SpriteLibrary::Pixels(const std::string& name, int width, int height) {
  if (auto own = textures_.find(name);
      own != textures_.end() && own->second.pixels && own->second.width == width && own->second.height == height) {
    SDL_Surface* surface = own->second.pixels;
    if (!reach_.count(surface)) reach_[surface] = InkReach(*surface);
    return surface;
  }
  const std::string key = name + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (auto it = pixels_.find(key); it != pixels_.end()) return it->second;
  // A picture that turns and changes size at once would ask for a new size
  // in every frame: keep only a few.
  if (pixels_.size() >= kKeptTurned) {
    for (auto& [k, surface] : pixels_) SDL_FreeSurface(surface);
    pixels_.clear();
    reach_.clear();
  }
  // Kept pixels are their own source; others are painted again once.
  auto& sources = keep_ == Keep::Pixels ? kept_ : sources_;
  auto source = sources.find(name);
  if (source == sources.end() && width > 0 && height > 0 && keep_ == Keep::Textures) {
    if (sources_.size() >= kKeptTurned) sources_.clear();
    if (std::optional<render::Picture> painted = painter_.PaintSprite(name, output_))
      source = sources_.emplace(name, std::move(painted->image)).first;
  }
  SDL_Surface* surface =
      source != sources.end() && width > 0 && height > 0 ? SizedSurface(source->second, width, height) : nullptr;
  pixels_.emplace(key, surface);
  if (surface) reach_[surface] = InkReach(*surface);
  return surface;
}

float SpriteLibrary::Reach(const SDL_Surface* pixels) const {
  auto it = reach_.find(pixels);
  return it == reach_.end() ? 0 : it->second;
}

const SpriteTexture& SpriteLibrary::Get(const std::string& name, bool turned) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (unknown_.count(name)) return Missing();
  std::optional<render::Picture> painted = painter_.TakeSprite(name, output_);
  if (!painted) {
    unknown_.insert(name);
    engine::LogLine("no picture named '" + name + "'");
    return Missing();
  }
  const SpriteTexture& sprite = textures_.emplace(name, Upload(name, *painted)).first->second;
  if (turned && sprite.texture && sources_.size() < kKeptTurned) sources_.emplace(name, std::move(painted->image));
  return sprite;
}

const SpriteTexture& SpriteLibrary::Missing() {
  // Not under a picture's name: an image may be named like no picture.
  if (!missing_) {
    render::Picture painted = painter_.PaintMissing(output_);
    missing_ = Upload(std::string(1, '\0'), painted);
  }
  return *missing_;
}

}  // namespace sdl
