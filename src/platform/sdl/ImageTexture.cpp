/*
 * Uploads an image into a static texture that the caller owns and must destroy.
 */
#include "platform/sdl/ImageTexture.h"

#include <SDL.h>

namespace sdl {

SDL_Texture* ImageTexture(SDL_Renderer* renderer, const render::ArgbImage& image, bool solid) {
  if (image.pixels.empty()) return nullptr;
  // Both formats take 32 bits a pixel, so the same pixels upload unchanged; RGB888 just ignores
  // the alpha byte.
  const Uint32 format = solid ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return nullptr;
  // The pitch is in bytes: rows are packed, four bytes a pixel.
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace sdl
