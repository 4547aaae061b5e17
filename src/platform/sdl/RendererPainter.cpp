#include "platform/sdl/RendererPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/NineSlice.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlConfig.h"
#include "platform/sdl/TextPainting.h"

namespace sdl {
namespace {

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Tint TintOf(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void Modulate(SDL_Texture* texture, Tint tint) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

// Flips a y-down pixel rectangle into a y-up box: on a screen 720 high, y 10 and height 20 become
// y0 690 and y1 710.
render::Box BoxOf(const render::Rect& r, float screen_height) {
  return {float(r.x), screen_height - float(r.y + r.h), float(r.x + r.w), screen_height - float(r.y)};
}

}  // namespace

RendererPainter::RendererPainter(SDL_Renderer* renderer, Painter& painter, SpriteLibrary::Keep keep)
    : renderer_(renderer),
      painter_(painter),
      sprites_(renderer, painter, keep),
      texts_(renderer, painter, keep == SpriteLibrary::Keep::Pixels) {}

void RendererPainter::Prepare(render::DisplayList& list, float scale) {
  scale_ = scale;
  const PictureOutput output{scale, list.logical};
  sprites_.SetOutput(output);
  screen_height_ = list.screen.y;
  // Pictures and texts not seen before (a new screen, a panel opening) are
  // painted on the other cores while the texts are placed and the first
  // pictures drawn.
  const PaintOrders shown = OrdersOf(list, output);
  painter_.Request({sprites_.NotLoaded(shown.sprites), output, texts_.NotRendered(shown.texts)});
  for (render::Command& command : list.commands) {
    const auto* text = std::get_if<render::TextCommand>(&command.what);
    if (!text) continue;
    const TextTexture& rendered = texts_.Get(TextOrder::For(*text, scale));
    if (!rendered.ready()) continue;
    render::Place(command, {rendered.width / rendered.scale, rendered.height / rendered.scale}, rendered.lines,
                  rendered.fits);
  }
}

bool RendererPainter::Painted(const render::DisplayList& list, float scale) {
  const PictureOutput output{scale, list.logical};
  sprites_.SetOutput(output);
  const PaintOrders shown = OrdersOf(list, output);
  const PaintOrders missing{sprites_.NotLoaded(shown.sprites), output, texts_.NotRendered(shown.texts)};
  // A text or two (a counter counting) costs the frame less than drawing
  // it a frame late would cost the motion.
  if (missing.sprites.empty() && missing.texts.size() <= config::kTextsRenderedInAFrame) return true;
  if (!painter_.threaded()) {
    // Without painters (the page) the frame would paint all of them itself,
    // a panel's pictures and texts a task longer than a refresh: each turn
    // paints some, within its share, and the frame is drawn in a turn that
    // finds them all painted.
    PaintWithin(missing, config::kBackgroundTurnSeconds);
    return false;
  }
  painter_.Request(missing);
  return painter_.Done(missing);
}

bool RendererPainter::PaintWithin(const PaintOrders& orders, double seconds) {
  const std::uint64_t start = SDL_GetPerformanceCounter();
  const auto within = [&] {
    return double(SDL_GetPerformanceCounter() - start) < seconds * double(SDL_GetPerformanceFrequency());
  };
  for (const std::string& name : orders.sprites) {
    if (!within()) return false;
    sprites_.Get(name);
  }
  for (const TextOrder& text : orders.texts) {
    if (!within()) return false;
    texts_.Get(text);
  }
  return true;
}

void RendererPainter::Paint(const render::DisplayList& list, const std::vector<render::Rect>& parts) {
  PaintCommands(list, parts, 0, list.commands.size());
  EndFrame();
}

void RendererPainter::PaintCommands(const render::DisplayList& list, const std::vector<render::Rect>& parts,
                                    std::size_t begin, std::size_t end, Tint ground) {
  end = std::min(end, list.commands.size());
  std::vector<Hider> hiders;
  for (std::size_t i = begin + 1; i < end; ++i)
    if (!list.commands[i].covers.empty())
      hiders.push_back({i, render::SolidPixels(list.commands[i].covers, screen_height_)});
  for (const render::Rect& part : parts) PaintPart(list, part, begin, end, ground, hiders);
}

void RendererPainter::PaintPart(const render::DisplayList& list, const render::Rect& part, std::size_t begin,
                                std::size_t end, Tint ground, const std::vector<Hider>& hiders) {
  // Under the topmost solid command over the part (an open panel's plate
  // over the menu, or over the panel it opened from) only what lies over
  // it is drawn; around it, all. The commands over it are drawn the same
  // in either, and it paints every pixel there itself, whatever lay under.
  for (auto hider = hiders.rbegin(); hider != hiders.rend(); ++hider) {
    if (hider->order <= begin || !hider->solid.Overlaps(part)) continue;
    PaintPart(list, part.Intersect(hider->solid), hider->order, end, ground, hiders);
    std::vector<render::Rect> around;
    render::AddOutside(part, hider->solid, around);
    for (const render::Rect& piece : around) PaintPart(list, piece, begin, end, ground, hiders);
    return;
  }
  // Set for each part: a painter may fill with another colour meanwhile.
  SDL_SetRenderDrawColor(renderer_, ground.r, ground.g, ground.b, ground.a);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const render::Rect screen{0, 0, int(list.screen.x), int(list.screen.y)};
  const bool whole = part == screen;
  const render::Box area = BoxOf(part, screen_height_);
  if (whole) {
    // The whole output, the bars beside a screen of another shape too.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    SDL_RenderClear(renderer_);
  } else {
    SetClip(area);
    const SDL_Rect r{part.x, part.y, part.w, part.h};
    SDL_RenderFillRect(renderer_, &r);
  }
  for (std::size_t i = begin; i < end; ++i) {
    const render::Command& command = list.commands[i];
    if (command.bounds.Intersect(area).empty()) continue;
    SetClip(whole ? command.clip : command.clip.Intersect(area));
    if (const auto* image = std::get_if<render::ImageCommand>(&command.what)) DrawImage(*image);
    else DrawText(std::get<render::TextCommand>(command.what));
  }
}

void RendererPainter::EndFrame() {
  clip_.reset();
  texts_.EndFrame();
}

void RendererPainter::SetClip(const render::Box& clip) {
  const SDL_Rect rect{int(std::floor(clip.x0)), int(std::floor(screen_height_ - clip.y1)),
                      std::max(0, int(std::ceil(clip.x1 - clip.x0))), std::max(0, int(std::ceil(clip.y1 - clip.y0)))};
  if (clip_ && SDL_RectEquals(&*clip_, &rect)) return;
  SDL_RenderSetClipRect(renderer_, &rect);
  clip_ = rect;
}

void RendererPainter::DrawImage(const render::ImageCommand& image) {
  const SpriteTexture& sprite = sprites_.Get(image.sprite);
  const Tint tint = TintOf(image.tint);
  // Asked before the texture check, so that a subclass can draw a picture it holds as pixels
  // without a texture.
  if (clip_ && DrawImageItself(image, sprite, tint, *clip_)) return;
  if (!sprite.texture) return;
  Modulate(sprite.texture, tint);
  // A solid picture at full opacity covers what is behind it: a plain copy.
  SDL_SetTextureBlendMode(sprite.texture,
                          sprite.opaque && image.tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (sprite.border <= 0) {
    DrawQuad(sprite.texture, SDL_Rect{0, 0, sprite.width, sprite.height}, image.transform, image.min.x, image.min.y,
             image.size.x, image.size.y, tint);
    return;
  }
  for (const render::Slice& s :
       render::NineSlice(sprite.width, sprite.height, sprite.border, sprite.density, image.min, image.size))
    // The software renderer cuts each piece's own position and size to whole
    // pixels, which opens gaps or overlaps between the pieces of a panel
    // that scales; they show once it is translucent (fading).
    DrawQuad(sprite.texture, SDL_Rect{s.source.x, s.source.y, s.source.w, s.source.h}, image.transform, s.x, s.y, s.w,
             s.h, tint, true);
}

void RendererPainter::DrawText(const render::TextCommand& text) {
  const TextTexture& rendered = texts_.Get(TextOrder::For(text, scale_));
  const Tint tint = TintOf(text.colour);
  if (clip_ && DrawTextItself(text, rendered, tint, *clip_)) return;
  if (!rendered.texture) return;
  Modulate(rendered.texture, tint);
  const engine::Affine2& t = text.transform;
  const bool upright = std::fabs(t.ax.y) < 1e-4f && std::fabs(t.ay.x) < 1e-4f && t.ax.x > 0 && t.ay.y > 0;
  const float w = text.extent.x * t.ax.x, h = text.extent.y * t.ay.y;
  if (upright && std::fabs(w - float(rendered.width)) < 0.5f && std::fabs(h - float(rendered.height)) < 0.5f) {
    // Rendered at the size it is shown: copied pixel for pixel from a whole
    // device pixel, so that a filtering renderer does not soften every
    // stroke by half a pixel.
    const engine::Vec2 top_left = t.Apply({text.at.x, text.at.y + text.extent.y});
    const SDL_Rect at{int(std::lround(top_left.x)), int(std::lround(screen_height_ - top_left.y)), rendered.width,
                      rendered.height};
    const SDL_Rect all{0, 0, rendered.width, rendered.height};
    SDL_RenderCopy(renderer_, rendered.texture, &all, &at);
    return;
  }
  DrawQuad(rendered.texture, SDL_Rect{0, 0, rendered.width, rendered.height}, text.transform, text.at.x, text.at.y,
           text.extent.x, text.extent.y, tint);
}

void RendererPainter::DrawQuad(SDL_Texture* texture, const SDL_Rect& src, const engine::Affine2& t, float x, float y,
                               float w, float h, Tint tint, bool snap) {
  if (w <= 0 || h <= 0) return;
  const engine::Vec2 centre = t.Apply({x + w / 2, y + h / 2});
  // The lengths of the mapped axes are the scale factors, whatever the rotation; an axis close to
  // zero means the element is squashed flat and is skipped.
  const float sx = std::hypot(t.ax.x, t.ax.y), sy = std::hypot(t.ay.x, t.ay.y);
  if (sx < 1e-6f || sy < 1e-6f) return;
  const float dw = w * sx, dh = h * sy;
  // The engine's y grows upwards; the renderer's downwards.
  const SDL_FRect dst{centre.x - dw / 2, screen_height_ - centre.y - dh / 2, dw, dh};
  const bool upright = std::fabs(t.ax.y) < 1e-4f && std::fabs(t.ay.x) < 1e-4f && t.ax.x > 0 && t.ay.y > 0;
  if (upright && snap) {
    // Edges are rounded and the size follows from them. Pieces spanning 10.4 to 20.6 and 20.6 to
    // 30.2 land on 10 to 21 and 21 to 30, sharing an edge.
    const int x0 = int(std::lround(dst.x)), y0 = int(std::lround(dst.y));
    const SDL_Rect whole{x0, y0, int(std::lround(dst.x + dst.w)) - x0, int(std::lround(dst.y + dst.h)) - y0};
    SDL_RenderCopy(renderer_, texture, &src, &whole);
    return;
  }
  if (upright) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // Turned (or mirrored): two textured triangles through the full map.
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float u0 = float(src.x) / tw, u1 = float(src.x + src.w) / tw;
  const float v0 = float(src.y) / th, v1 = float(src.y + src.h) / th;
  auto corner = [&](float lx, float ly, float u, float v) {
    const engine::Vec2 p = t.Apply({lx, ly});
    return SDL_Vertex{{p.x, screen_height_ - p.y}, {tint.r, tint.g, tint.b, tint.a}, {u, v}};
  };
  // The texture's top row is the rectangle's top edge (largest local y).
  const SDL_Vertex quad[4] = {corner(x, y + h, u0, v0), corner(x + w, y + h, u1, v0), corner(x + w, y, u1, v1),
                              corner(x, y, u0, v1)};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  // The tint travels in the vertices here, so the texture's own modulation goes back to neutral.
  // Later pieces of a panel still get their tint, since it is passed to this method as an
  // argument.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, quad, 4, order, 6);
}

}  // namespace sdl
