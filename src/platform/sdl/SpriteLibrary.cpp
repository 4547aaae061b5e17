#include "platform/sdl/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/sdl/art/CardArt.h"
#include "platform/sdl/art/UiArt.h"

namespace sdl {
namespace {

// The largest distance from the picture's centre to a corner of a pixel
// with any ink.
float InkReach(const SDL_Surface& surface) {
  float reach_squared = 0;
  const float cx = float(surface.w) / 2, cy = float(surface.h) / 2;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      const float dx = std::max(std::fabs(float(x) - cx), std::fabs(float(x + 1) - cx));
      const float dy = std::max(std::fabs(float(y) - cy), std::fabs(float(y + 1) - cy));
      reach_squared = std::max(reach_squared, dx * dx + dy * dy);
    }
  }
  return std::sqrt(reach_squared);
}

}  // namespace

namespace {
constexpr const char* kPlainPanel = "#plain panel";
constexpr const char* kFallback = "#fallback";

std::optional<art::SpriteArt> Draw(const std::string& name, FontLibrary& fonts) {
  if (name.rfind("card_", 0) == 0)
    if (auto face = art::DrawCardFace(name, fonts)) return art::SpriteArt{std::move(*face), 0, 1.5f};
  return art::DrawUiSprite(name, fonts);
}
}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, sprite] : textures_) SDL_DestroyTexture(sprite.texture);
  for (auto& [name, surface] : pixels_) SDL_FreeSurface(surface);
}

SDL_Surface* SpriteLibrary::ToPixels(const art::SpriteArt& art) {
  SDL_Surface* surface = art.canvas.ToSurface();
  if (!surface || art.density >= 1) return surface;
  SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, int(surface->w / art.density), int(surface->h / art.density),
                                                     32, SDL_PIXELFORMAT_ARGB8888);
  if (full && SDL_SoftStretchLinear(surface, nullptr, full, nullptr) == 0) {
    SDL_FreeSurface(surface);
    return full;
  }
  if (full) SDL_FreeSurface(full);
  return surface;
}

const SDL_Surface* SpriteLibrary::Pixels(const std::string& name, int width, int height) {
  const std::string key = name + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (auto it = pixels_.find(key); it != pixels_.end()) return it->second;
  // A picture that turns and changes size at once would ask for a new size
  // in every frame: keep only a few.
  constexpr std::size_t kKept = 8;
  if (pixels_.size() >= kKept) {
    for (auto& [k, surface] : pixels_) SDL_FreeSurface(surface);
    pixels_.clear();
    reach_.clear();
  }
  std::optional<art::SpriteArt> drawn = width > 0 && height > 0 ? Draw(name, fonts_) : std::nullopt;
  SDL_Surface* surface = drawn ? ToPixels(*drawn) : nullptr;
  if (surface && (surface->w != width || surface->h != height)) {
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized && SDL_SoftStretchLinear(surface, nullptr, sized, nullptr) == 0) {
      SDL_FreeSurface(surface);
      surface = sized;
    } else if (sized) {
      SDL_FreeSurface(sized);
    }
  }
  pixels_.emplace(key, surface);
  if (surface) reach_[surface] = InkReach(*surface);
  return surface;
}

float SpriteLibrary::Reach(const SDL_Surface* pixels) const {
  auto it = reach_.find(pixels);
  return it == reach_.end() ? 0 : it->second;
}

SpriteTexture SpriteLibrary::Upload(const art::SpriteArt& art) {
  SpriteTexture sprite;
  SDL_Surface* surface = ToPixels(art);
  if (!surface) return sprite;
  sprite.border = art.border;
  sprite.density = art.density;
  if (art.density < 1 && surface->w != art.canvas.width()) {
    sprite.border = art.border / art.density;
    sprite.density = 1;
  }
  sprite.opaque = true;
  for (int y = 0; y < surface->h && sprite.opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 0xff) {
        sprite.opaque = false;
        break;
      }
  }
  sprite.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  sprite.width = surface->w;
  sprite.height = surface->h;
  SDL_FreeSurface(surface);
  if (sprite.texture) {
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sprite.texture, SDL_ScaleModeLinear);
  }
  return sprite;
}

bool SpriteLibrary::Knows(const std::string& name) {
  return textures_.count(name) || Draw(name, fonts_).has_value();
}

const SpriteTexture& SpriteLibrary::Get(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (unknown_.count(name)) return Get(kFallback);
  std::optional<art::SpriteArt> drawn;
  if (name == kPlainPanel) drawn = art::DrawPlainPanel();
  else if (name == kFallback) drawn = art::DrawFallback();
  else drawn = Draw(name, fonts_);
  if (!drawn) {
    unknown_.insert(name);
    if (engine::Engine::HasCurrent()) engine::Engine::Current().log().Write("no picture named '" + name + "'");
    return Get(kFallback);
  }
  return textures_.emplace(name, Upload(*drawn)).first->second;
}

const SpriteTexture& SpriteLibrary::PlainPanel() { return Get(kPlainPanel); }

}  // namespace sdl
