#include "platform/sdl/SpriteLibrary.h"

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/sdl/art/CardArt.h"
#include "platform/sdl/art/UiArt.h"

namespace sdl {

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
}

SpriteTexture SpriteLibrary::Upload(const art::SpriteArt& art) {
  SpriteTexture sprite;
  SDL_Surface* surface = art.canvas.ToSurface();
  if (!surface) return sprite;
  sprite.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (sprite.texture) {
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sprite.texture, SDL_ScaleModeLinear);
  }
  sprite.width = art.canvas.width();
  sprite.height = art.canvas.height();
  sprite.border = art.border;
  sprite.density = art.density;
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
