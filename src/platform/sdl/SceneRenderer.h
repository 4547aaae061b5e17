#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "platform/engine/Math.h"
#include "platform/sdl/SpriteLibrary.h"
#include "platform/sdl/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {
class Engine;
class HostObject;
class Image;
class Text;
}  // namespace engine

namespace sdl {

class Painter;

// Where a text element was drawn in the last frame, for tests and tools:
// its rectangle on the screen (logical pixels, y up) and its lines.
struct DrawnText {
  std::string element;
  std::string text;
  std::vector<std::string> lines;
  float x0, y0, x1, y1;  // the drawn ink box's bounds on the screen
  bool fits;             // the lines fit inside the element's rectangle
};

// Draws the engine's elements in tree order (the screen, then the persistent
// objects on top) onto a renderer whose logical size is the engine's screen.
// The content of a scroll view is cut to the view's rectangle; text scrolled
// wholly out of it is not drawn.
class SceneRenderer {
 public:
  // `target`: the surface the renderer draws into, when it is ours (the
  // software renderer); turned pictures are then drawn into it directly.
  SceneRenderer(SDL_Renderer* renderer, Painter& painter, SDL_Surface* target = nullptr);

  // `scale`: output pixels per logical pixel.
  void Draw(engine::Engine& engine, float scale);
  // Draws only the parts of the screen where something changed since the
  // last picture (what moved, where it was and where it is now) and returns
  // them, in the renderer's pixels, y down: none when nothing changed, the
  // whole screen when much did. For the software path, where every pixel
  // drawn costs the CPU.
  std::vector<SDL_Rect> DrawChanges(engine::Engine& engine, float scale);
  const std::vector<DrawnText>& drawnTexts() const { return drawn_texts_; }
  SpriteLibrary& sprites() { return sprites_; }
  TextCache& texts() { return texts_; }

 private:
  void DrawObject(const engine::HostObject& object);
  void DrawImage(const engine::HostObject& object, const engine::Image& image);
  void DrawText(const engine::HostObject& object, const engine::Text& text);
  void RecordText(const engine::HostObject& object, const engine::Text& text, const TextTexture& rendered,
                  const engine::Affine2& t, float x, float y, float w, float h);
  // Draws the part `src` of a texture over the box (x, y, w, h) of the
  // object's own coordinates.
  void DrawQuad(SDL_Texture* texture, const SDL_Rect& src, const engine::Affine2& transform, float x, float y, float w,
                float h, const SDL_Surface* pixels = nullptr);

  // The screen's part that may be drawn on now, logical pixels with y up:
  // a scroll view shows its content only inside its own rectangle.
  struct Clip {
    float x0, y0, x1, y1;
  };
  void ApplyClip();
  // One drawn element: where it lands on the screen (y down) and a digest of
  // everything that decides its pixels.
  struct Item {
    std::uint64_t digest;
    float x0, y0, x1, y1;
  };
  void Collect(engine::Engine& engine, float scale);
  void Walk(engine::Engine& engine);
  // Records the element's quad while collecting; false when it is not to be
  // drawn now (collecting, or outside the part being drawn).
  // `reach`, when above 0: the ink lies within this distance of the
  // rectangle's centre, in the object's own units.
  bool Visit(const engine::Affine2& t, engine::Vec2 min, engine::Vec2 size, std::uint64_t digest, float reach = 0);
  bool collecting_ = false;
  std::vector<Item> items_;
  std::vector<Item> previous_;

  SDL_Renderer* renderer_;
  Painter& painter_;
  SDL_Surface* target_;
  Clip clip_{};
  SpriteLibrary sprites_;
  TextCache texts_;
  float scale_ = 1;
  float screen_height_ = 720;
  std::vector<DrawnText> drawn_texts_;
};

}  // namespace sdl
