#pragma once

#include <optional>
#include <vector>

#include <SDL_rect.h>

#include "platform/render/ListPainter.h"
#include "platform/sdl/SpriteLibrary.h"
#include "platform/sdl/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

class Painter;

// A tint as the renderer takes it: red, green, blue and alpha, 0 to 255.
struct Tint {
  unsigned char r = 255, g = 255, b = 255, a = 255;
};

// Draws display lists, mapped to the output's device pixels, through an SDL
// renderer: the path with a graphics card. Pictures and texts become
// textures of the renderer the first time they are shown; a turned one is
// drawn as two textured triangles.
class RendererPainter : public render::ListPainter {
 public:
  RendererPainter(SDL_Renderer* renderer, Painter& painter,
                  SpriteLibrary::Keep keep = SpriteLibrary::Keep::Textures);

  void Prepare(render::DisplayList& list, float scale) override;
  bool Painted(const render::DisplayList& list, float scale) override;
  // Paints on this thread what it can of `orders` within `seconds`, a
  // picture or text at a time; whether all of them are painted.
  bool PaintWithin(const PaintOrders& orders, double seconds);
  void Paint(const render::DisplayList& list, const std::vector<render::Rect>& parts) override;

  SpriteLibrary& sprites() { return sprites_; }
  TextCache& texts() { return texts_; }

 protected:
  // Draws a picture by its own means (one kept as pixels); false leaves it
  // to the renderer. `clip`: the pixels it may touch.
  virtual bool DrawImageItself(const render::ImageCommand& /*image*/, const SpriteTexture& /*sprite*/, Tint /*tint*/,
                               const SDL_Rect& /*clip*/) {
    return false;
  }
  // The same for a text.
  virtual bool DrawTextItself(const render::TextCommand& /*text*/, const TextTexture& /*rendered*/, Tint /*tint*/,
                              const SDL_Rect& /*clip*/) {
    return false;
  }
  SDL_Renderer* renderer() const { return renderer_; }
  float screenHeight() const { return screen_height_; }
  // Paint's drawing without its end of the frame: each of `parts` filled
  // with `ground` and then the commands [begin, end) of `list` drawn over it.
  void PaintCommands(const render::DisplayList& list, const std::vector<render::Rect>& parts, std::size_t begin,
                     std::size_t end, Tint ground = {0, 0, 0, 255});
  // Ends a frame: the texts it did not show may be dropped.
  void EndFrame();

 private:
  // A command of the list known to paint the pixels `solid` solid.
  struct Hider {
    std::size_t order;
    render::Rect solid;
  };
  // PaintCommands over one part: where a solid command of [begin, end)
  // lies over it, what lies under that command is not drawn there.
  void PaintPart(const render::DisplayList& list, const render::Rect& part, std::size_t begin, std::size_t end,
                 Tint ground, const std::vector<Hider>& hiders);
  void DrawImage(const render::ImageCommand& image);
  void DrawText(const render::TextCommand& text);
  // Draws the part `src` of a texture over the box (x, y, w, h) of the
  // element's own coordinates. `snap`: an upright box lands on whole pixels,
  // its edges rounded, so that pieces sharing an edge meet exactly.
  void DrawQuad(SDL_Texture* texture, const SDL_Rect& src, const engine::Affine2& transform, float x, float y, float w,
                float h, Tint tint, bool snap = false);
  // Cuts what is drawn next to `clip` (logical pixels, y up), telling the
  // renderer only when it changes.
  void SetClip(const render::Box& clip);

  SDL_Renderer* renderer_;
  Painter& painter_;
  SpriteLibrary sprites_;
  TextCache texts_;
  float scale_ = 1;
  float screen_height_ = 720;
  std::optional<SDL_Rect> clip_;  // as the renderer has it; none: not set this frame
};

}  // namespace sdl
