#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/ArgbImage.h"
#include "platform/render/Picture.h"
#include "platform/sdl/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace sdl {


// A picture ready to draw: a texture of the renderer, or its painted pixels
// themselves, which the software path draws by its own blits. `border` > 0:
// nine-slice, that many pixels kept at each edge, drawn `border / density`
// logical pixels wide.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  SDL_Surface* pixels = nullptr;  // instead of the texture
  int width = 0;
  int height = 0;
  float border = 0;
  float density = 1;
  bool opaque = false;  // every pixel solid: drawn without blending
  // Kept pixels that are all one colour (ARGB; a dim layer's): drawn as a
  // filled rectangle at any size, never stretched.
  std::optional<std::uint32_t> uniform;
  // The pieces of kept nine-slice pixels that are all one colour (ARGB),
  // row by row from the top: a plate's middle is filled at any size, never
  // stretched.
  std::array<std::optional<std::uint32_t>, 9> piece_colours;
  // Kept nine-slice pixels whose middle piece is solid, of one colour or
  // not (a plate's shaded middle): it hides what lies under it.
  bool solid_middle = false;
};

// The pictures by sprite name as textures of one renderer, each painted the
// first time it is asked for (or ahead, by the painter), so that start-up
// pays only for what the first screen shows. The empty name is what an image
// without a picture shows.
class SpriteLibrary {
 public:
  // How the pictures are kept: as textures, or (for a painter that draws
  // them itself) as the painted pixels, so that each picture is in memory
  // once, never beside a copy.
  enum class Keep { Textures, Pixels };

  SpriteLibrary(SDL_Renderer* renderer, Painter& painter, Keep keep = Keep::Textures);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // What pictures are painted for; a new output drops those painted for
  // the last.
  void SetOutput(const PictureOutput& output);
  const PictureOutput& output() const { return output_; }
  // Those of `names` not loaded yet.
  std::vector<std::string> NotLoaded(const std::vector<std::string>& names) const;
  // The picture of `name`; an unknown name gets what the provider shows for
  // one, and one log line. `turned`: it is to be drawn turned, so a
  // texture's pixels are kept for Pixels instead of being painted again.
  const SpriteTexture& Get(const std::string& name, bool turned = false);
  // The picture's pixels (ARGB8888) scaled once to `width` x `height`, for
  // drawing it turned by our own code into a surface of ours; kept for the
  // few pictures and sizes asked for. Kept pixels at their own size are
  // the picture itself.
  const SDL_Surface* Pixels(const std::string& name, int width, int height);
  // How far from the centre of a picture from Pixels its ink reaches, in its
  // own pixels: a round picture (the wheel) turned at any angle stays inside
  // this circle, a tighter bound than its turned rectangle.
  float Reach(const SDL_Surface* pixels) const;

 private:
  const SpriteTexture& Missing();
  void DropAll();
  // The picture as this library keeps it; kept pixels are taken from `painted`.
  SpriteTexture Upload(const std::string& name, render::Picture& painted);

  // How many turned pictures, and sizes of them, are kept.
  static constexpr std::size_t kKeptTurned = 8;

  SDL_Renderer* renderer_;
  Painter& painter_;
  Keep keep_;
  PictureOutput output_;
  std::map<std::string, render::ArgbImage> kept_;  // the pixels behind `SpriteTexture::pixels`
  std::map<std::string, SpriteTexture> textures_;
  std::set<std::string> unknown_;
  std::optional<SpriteTexture> missing_;  // what the unknown names show
  std::map<std::string, render::ArgbImage> sources_;  // painted pixels of turned pictures
  std::map<std::string, SDL_Surface*> pixels_;     // by name and size
  std::map<const SDL_Surface*, float> reach_;      // of each of pixels_
};

}  // namespace sdl
