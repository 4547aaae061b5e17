#pragma once

#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace sdl {

class FontLibrary;
namespace art {
struct SpriteArt;
}

// A picture ready to draw. `border` > 0: nine-slice, that many texture
// pixels kept at each edge, drawn `border / density` logical pixels wide.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  float border = 0;
  float density = 1;
  bool opaque = false;  // every pixel solid: drawn without blending
};

// The game's pictures by sprite name, each drawn by our own code the first
// time it is asked for, so that start-up pays only for what the first screen
// shows.
class SpriteLibrary {
 public:
  SpriteLibrary(SDL_Renderer* renderer, FontLibrary& fonts);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // The picture of `name`; an unknown name gets the neutral fallback and one
  // log line.
  const SpriteTexture& Get(const std::string& name);
  // What an image with no sprite shows.
  const SpriteTexture& PlainPanel();
  bool Knows(const std::string& name);
  // The picture's pixels (ARGB8888) scaled once to `width` x `height`, for
  // drawing it turned by our own code into a surface of ours; kept for the
  // few pictures and sizes asked for.
  const SDL_Surface* Pixels(const std::string& name, int width, int height);
  // How far from the centre of a picture from Pixels its ink reaches, in its
  // own pixels: a round picture (the wheel) turned at any angle stays inside
  // this circle, a tighter bound than its turned rectangle.
  float Reach(const SDL_Surface* pixels) const;

 private:
  SDL_Surface* ToPixels(const art::SpriteArt& art);
  SpriteTexture Upload(const art::SpriteArt& art);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<std::string, SpriteTexture> textures_;
  std::set<std::string> unknown_;
  std::map<std::string, SDL_Surface*> pixels_;  // by name and size
  std::map<const SDL_Surface*, float> reach_;   // of each of pixels_
};

}  // namespace sdl
