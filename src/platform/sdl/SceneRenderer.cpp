/*
 * Draws the engine's object tree through an SDL renderer, either whole or just where the picture
 * changed. Both ways start with Collect, which orders missing pictures and texts and walks the
 * tree without drawing, while Visit notes a digest and a screen box for each visible element. The
 * same Walk then runs again to draw, with collecting_ and clip_ deciding what Visit lets through.
 * DrawChanges compares the new list with previous_, left by the last picture of either kind, and
 * repaints the parts that differ. screen_height_ turns the engine's upward y into the renderer's
 * downward one.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TurnedBlit.h"

namespace sdl {
namespace {

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Tint(SDL_Texture* texture, engine::Color c) {
  SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Painter& painter, SDL_Surface* target)
    : renderer_(renderer), painter_(painter), target_(target), sprites_(renderer, painter), texts_(renderer, painter) {}

namespace {

// FNV-1a over the bytes of the values that decide an element's pixels.
class Digest {
 public:
  // Hashes the raw bytes of the value, so a type with padding would give unstable results; the
  // values passed in this code are plain integers and a pointer.
  template <class T>
  Digest& Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    return *this;
  }
  // Positions to a sixty-fourth of a pixel: float noise is not a change.
  Digest& Add(float value) { return Add(std::int64_t(std::lround(double(value) * 64))); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

// Two elements with the same digest count as the same drawing. The order is part of it, so
// inserting or removing an element also changes the digests of those after it, and a mere change
// of stacking is noticed.
std::uint64_t DigestOf(const engine::Affine2& t, engine::Vec2 min, engine::Vec2 size, const void* picture,
                       std::uint64_t version, engine::Color colour, std::size_t order) {
  Digest d;
  // Floats take the overload that rounds to sixty-fourths: a move from 10.0 to 10.005 keeps 640
  // and goes unnoticed, while a move to 10.02 gives 641 and marks the element.
  for (float f : {t.origin.x, t.origin.y, t.ax.x, t.ax.y, t.ay.x, t.ay.y, min.x, min.y, size.x, size.y, colour.r,
                  colour.g, colour.b, colour.a})
    d.Add(f);
  return d.Add(picture).Add(version).Add(order).value();
}

}  // namespace

void SceneRenderer::Collect(engine::Engine& engine, float scale) {
  // Pictures and texts not seen before (a new screen, a panel opening) are
  // painted on the other cores while this walk and the first ones drawn go on.
  const PaintOrders shown = ShownOrders(engine, scale);
  // What is already cached is filtered out first, so a settled screen orders nothing new.
  painter_.Request({sprites_.NotLoaded(shown.sprites), texts_.NotRendered(shown.texts)});
  scale_ = scale;
  screen_height_ = engine.screenSize().y;
  drawn_texts_.clear();
  items_.clear();
  collecting_ = true;
  // Visit cuts boxes to clip_, so it has to cover the full screen before the walk, or elements
  // would be missing from the list.
  clip_ = {0, 0, engine.screenSize().x, screen_height_};
  Walk(engine);
  collecting_ = false;
}

void SceneRenderer::Walk(engine::Engine& engine) {
  // The persistent root comes second and so lies on top of the screen.
  DrawObject(engine.screenRoot());
  DrawObject(engine.persistentRoot());
}

void SceneRenderer::Draw(engine::Engine& engine, float scale) {
  Collect(engine, scale);
  clip_ = {0, 0, engine.screenSize().x, screen_height_};
  // The collecting walk may have left a scroll area's clip in the renderer; the drawing pass
  // starts without one.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Walk(engine);
  texts_.EndFrame();
  // Kept so that a later DrawChanges compares against this full picture.
  previous_ = items_;
}

// Repaints what differs from the previous picture and returns the repainted rectangles, in pixels
// with y down. Without a previous picture each visible element counts as new.
std::vector<SDL_Rect> SceneRenderer::DrawChanges(engine::Engine& engine, float scale) {
  Collect(engine, scale);
  const float width = engine.screenSize().x;
  // What is in one list and not the other: its old place and its new.
  std::vector<std::uint64_t> old_digests;
  for (const Item& item : previous_) old_digests.push_back(item.digest);
  // Sorted for the binary searches below; the item lists themselves stay in drawing order.
  std::sort(old_digests.begin(), old_digests.end());
  std::vector<std::uint64_t> new_digests;
  for (const Item& item : items_) new_digests.push_back(item.digest);
  std::sort(new_digests.begin(), new_digests.end());
  std::vector<SDL_Rect> dirty;
  auto mark = [&](const Item& item) {
    // Widens the box by about two pixels on each side, for edges that filtering spreads. An item
    // from 10.3 to 20.1 starts at 8 and gets a width of 10 + 4, so it ends at 22.
    const SDL_Rect r{int(std::floor(item.x0)) - 2, int(std::floor(item.y0)) - 2, int(std::ceil(item.x1 - item.x0)) + 4,
                     int(std::ceil(item.y1 - item.y0)) + 4};
    dirty.push_back(r);
  };
  for (const Item& item : items_)
    if (!std::binary_search(old_digests.begin(), old_digests.end(), item.digest)) mark(item);
  for (const Item& item : previous_)
    if (!std::binary_search(new_digests.begin(), new_digests.end(), item.digest)) mark(item);
  previous_ = items_;
  if (dirty.empty()) {
    texts_.EndFrame();
    return dirty;
  }
  // Overlapping parts become one; many or large parts become the screen.
  const SDL_Rect screen{0, 0, int(width), int(screen_height_)};
  // The search restarts after each union, because the grown rectangle may reach one it missed
  // before: 0 to 10 joined with 8 to 30 now meets 25 to 40. It ends when no two parts overlap, so
  // translucent elements are not blended twice on the same pixels.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < dirty.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < dirty.size() && !merged; ++j)
        if (SDL_HasIntersection(&dirty[i], &dirty[j])) {
          SDL_UnionRect(&dirty[i], &dirty[j], &dirty[i]);
          dirty.erase(dirty.begin() + std::ptrdiff_t(j));
          merged = true;
        }
  }
  long area = 0;
  for (SDL_Rect& r : dirty) {
    SDL_IntersectRect(&r, &screen, &r);
    area += long(r.w) * r.h;
  }
  std::erase_if(dirty, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  // More than six parts, or parts covering over nine tenths of the screen, cost about as much as a
  // full repaint. At 1280 by 720 the limit is 829440 pixels.
  if (dirty.size() > 6 || area * 10 > long(screen.w) * screen.h * 9) dirty = {screen};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& r : dirty) {
    // The part goes back to y up for Visit, which then drops elements outside it. The clip must be
    // applied before the fill and the walk, as an element straddling the edge is drawn whole and
    // cut by the renderer.
    clip_ = {float(r.x), screen_height_ - float(r.y + r.h), float(r.x + r.w), screen_height_ - float(r.y)};
    ApplyClip();
    SDL_RenderFillRect(renderer_, &r);
    Walk(engine);
  }
  texts_.EndFrame();
  return dirty;
}

// Decides whether an element is drawn now. It bounds the transformed rectangle and cuts it to
// clip_; an empty result gives false. While collecting, the box is recorded and the answer is
// still false, so callers must touch no drawing state before asking.
bool SceneRenderer::Visit(const engine::Affine2& t, engine::Vec2 min, engine::Vec2 size, std::uint64_t digest,
                          float reach) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (engine::Vec2 c : {min, engine::Vec2{min.x + size.x, min.y}, engine::Vec2{min.x, min.y + size.y}, min + size}) {
    const engine::Vec2 p = t.Apply(c);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  if (reach > 0) {
    // A circle of `reach` maps into one of `reach` times the longer axis;
    // resampling and filtering spread the edge by a pixel or two more.
    const engine::Vec2 centre = t.Apply({min.x + size.x / 2, min.y + size.y / 2});
    // Tightens the box of a turned picture with empty corners; a `reach` of 0 leaves the
    // rectangle's own bounds. The circle can only shrink the box, since its sides are combined by
    // max and min.
    const float r = reach * std::max(std::hypot(t.ax.x, t.ax.y), std::hypot(t.ay.x, t.ay.y)) + 3;
    x0 = std::max(x0, centre.x - r);
    x1 = std::min(x1, centre.x + r);
    y0 = std::max(y0, centre.y - r);
    y1 = std::min(y1, centre.y + r);
  }
  // Only what lies inside the part of the screen being drawn (y up here).
  x0 = std::max(x0, clip_.x0);
  y0 = std::max(y0, clip_.y0);
  x1 = std::min(x1, clip_.x1);
  y1 = std::min(y1, clip_.y1);
  if (x0 >= x1 || y0 >= y1) return false;
  if (collecting_) {
    // Stored with y down, so the upper edge y1 becomes the smaller value.
    items_.push_back({digest, x0, screen_height_ - y1, x1, screen_height_ - y0});
    return false;
  }
  return true;
}

// An object's own components are drawn before its children, which therefore lie on top. An
// inactive or dying object hides its whole subtree.
void SceneRenderer::DrawObject(const engine::HostObject& object) {
  if (!object.activeSelf() || object.destroyPending()) return;
  for (const auto& component : object.components()) {
    if (auto* image = dynamic_cast<const engine::Image*>(component.get())) DrawImage(object, *image);
    else if (auto* text = dynamic_cast<const engine::Text*>(component.get())) DrawText(object, *text);
  }
  if (!object.GetComponent<engine::ScrollRect>()) {
    for (const auto& child : object.children()) DrawObject(*child);
    return;
  }
  // The scroll area cuts its children but not its own image or text, already drawn above. Nested
  // areas intersect with the outer clip; when nothing remains, Visit rejects what is inside.
  const Clip outer = clip_;
  const engine::Affine2 t = object.worldTransform();
  const engine::Vec2 min = object.rectMin(), size = object.size();
  const engine::Vec2 a = t.Apply(min), b = t.Apply({min.x + size.x, min.y + size.y});
  // Sorting the two opposite corners with min and max keeps the box valid when the transform
  // mirrors an axis.
  clip_ = {std::max(outer.x0, std::min(a.x, b.x)), std::max(outer.y0, std::min(a.y, b.y)),
           std::min(outer.x1, std::max(a.x, b.x)), std::min(outer.y1, std::max(a.y, b.y))};
  ApplyClip();
  for (const auto& child : object.children()) DrawObject(*child);
  // Siblings drawn later need the outer clip again, both in clip_ and in the renderer.
  clip_ = outer;
  ApplyClip();
}

void SceneRenderer::ApplyClip() {
  const SDL_Rect rect{int(std::floor(clip_.x0)), int(std::floor(screen_height_ - clip_.y1)),
                      std::max(0, int(std::ceil(clip_.x1 - clip_.x0))), std::max(0, int(std::ceil(clip_.y1 - clip_.y0)))};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SceneRenderer::DrawQuad(SDL_Texture* texture, const SDL_Rect& src, const engine::Affine2& t, float x, float y,
                             float w, float h, const SDL_Surface* pixels) {
  if (w <= 0 || h <= 0) return;
  const engine::Vec2 centre = t.Apply({x + w / 2, y + h / 2});
  const float sx = std::hypot(t.ax.x, t.ax.y), sy = std::hypot(t.ay.x, t.ay.y);
  if (sx < 1e-6f || sy < 1e-6f) return;
  const float dw = w * sx, dh = h * sy;
  // The engine's y grows upwards; the renderer's downwards.
  const SDL_FRect dst{centre.x - dw / 2, screen_height_ - centre.y - dh / 2, dw, dh};
  // Besides being unturned, both axes must point the positive way, since a plain copy cannot
  // mirror.
  const bool upright = std::fabs(t.ax.y) < 1e-4f && std::fabs(t.ay.x) < 1e-4f && t.ax.x > 0 && t.ay.y > 0;
  if (upright) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // Turned (or mirrored): two textured triangles through the full map. The
  // software renderer draws them straight into the picture, where a turned
  // copy would first build a rotated image of the whole texture.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  if (target_ && pixels) {
    // Into our own surface: what SDL has queued goes first.
    SDL_RenderFlush(renderer_);
    // Negating y in the origin and both axes gives the same map with y down, as the surface's rows
    // run.
    const engine::Affine2 to_screen{{t.origin.x, screen_height_ - t.origin.y}, {t.ax.x, -t.ax.y}, {t.ay.x, -t.ay.y}};
    engine::Affine2 to_local;
    if (!to_screen.Invert(to_local)) return;
    const float su = float(src.w) / w, sv = float(src.h) / h;
    // Takes a local point to the source picture with v reversed. For y = 0, h = 100 and a source
    // 50 rows high, the local top at 100 gives the first source row and the local bottom at 0
    // gives 50 rows below it.
    const engine::Affine2 local_to_source{{src.x - x * su, src.y + (y + h) * sv}, {su, 0}, {0, -sv}};
    const engine::Vec2 corners[4] = {to_screen.Apply({x, y}), to_screen.Apply({x + w, y}), to_screen.Apply({x, y + h}),
                                     to_screen.Apply({x + w, y + h})};
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    // SDL reports an empty rectangle when clipping is off, as in Draw until a scroll area sets a
    // clip; the whole target is meant then.
    if (SDL_RectEmpty(&clip)) clip = {0, 0, target_->w, target_->h};
    const unsigned char tint[4] = {r, g, b, a};
    DrawTurned(*target_, clip, *pixels, src, local_to_source.Then(to_local), corners, tint, sprites_.Reach(pixels));
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float u0 = float(src.x) / tw, u1 = float(src.x + src.w) / tw;
  const float v0 = float(src.y) / th, v1 = float(src.y + src.h) / th;
  auto corner = [&](float lx, float ly, float u, float v) {
    const engine::Vec2 p = t.Apply({lx, ly});
    return SDL_Vertex{{p.x, screen_height_ - p.y}, {r, g, b, a}, {u, v}};
  };
  // The texture's top row is the rectangle's top edge (largest local y).
  const SDL_Vertex quad[4] = {corner(x, y + h, u0, v0), corner(x + w, y + h, u1, v0), corner(x + w, y, u1, v1),
                              corner(x, y, u0, v1)};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, quad, 4, order, 6);
}

void SceneRenderer::DrawImage(const engine::HostObject& object, const engine::Image& image) {
  const engine::Color colour = image.color();
  // An alpha this low is about half a step of 255. The skipped element is missing from the list
  // too, so once it has faded out DrawChanges clears its old place.
  if (colour.a <= 0.002f) return;
  const engine::Affine2 t = object.worldTransform();
  const engine::Vec2 min = object.rectMin(), size = object.size();
  // A turned picture drawn into our own surface comes from pixels of its
  // drawn size; the reach of their ink bounds it more tightly than its
  // turned rectangle (the wheel's corners are empty).
  const bool upright = std::fabs(t.ax.y) < 1e-4f && std::fabs(t.ay.x) < 1e-4f;
  const bool turned_here = target_ && !upright && !image.sprite().empty();
  const SpriteTexture& sprite =
      image.sprite().empty() ? sprites_.PlainPanel() : sprites_.Get(image.sprite().name, turned_here);
  if (!sprite.texture) return;
  const SDL_Surface* pixels = nullptr;
  if (turned_here && sprite.border <= 0)
    pixels = sprites_.Pixels(image.sprite().name, int(std::lround(size.x * std::hypot(t.ax.x, t.ax.y))),
                             int(std::lround(size.y * std::hypot(t.ay.x, t.ay.y))));
  // Converts the reach from pixels to local units, which Visit scales back. A picture 100 units
  // wide and high drawn at 150 pixels with a reach of 60 gives 40; Visit multiplies by 1.5 and
  // adds 3, so 63.
  const float reach = pixels ? sprites_.Reach(pixels) * std::max(size.x / float(pixels->w), size.y / float(pixels->h))
                             : 0;
  if (!Visit(t, min, size, DigestOf(t, min, size, sprite.texture, 0, colour, items_.size()), reach)) return;
  Tint(sprite.texture, colour);
  // A solid picture at full opacity covers what is behind it: a plain copy.
  SDL_SetTextureBlendMode(sprite.texture, sprite.opaque && colour.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (sprite.border <= 0) {
    const SDL_Rect whole = pixels ? SDL_Rect{0, 0, pixels->w, pixels->h} : SDL_Rect{0, 0, sprite.width, sprite.height};
    DrawQuad(sprite.texture, whole, t, min.x, min.y, size.x, size.y, pixels);
    return;
  }
  // Nine-slice: the corners keep their size, the edges stretch one way, the
  // middle both. The texture's rows run downwards, the element's upwards.
  const int b = int(sprite.border);
  // The border in pixels over the density gives logical units, held to half the element so that
  // opposite corners cannot cross. A border of 24 at density 2 is 12, but an element 20 wide gets
  // 10, and DrawQuad skips the middle of width 0.
  const float bx = std::min(sprite.border / sprite.density, size.x / 2);
  const float by = std::min(sprite.border / sprite.density, size.y / 2);
  const int sxs[4] = {0, b, sprite.width - b, sprite.width};
  const int sys[4] = {0, b, sprite.height - b, sprite.height};
  const float dxs[4] = {min.x, min.x + bx, min.x + size.x - bx, min.x + size.x};
  // Listed downwards to match the source rows: row 0 reads the top of the texture and lands
  // between dys[1] and dys[0].
  const float dys[4] = {min.y + size.y, min.y + size.y - by, min.y + by, min.y};  // top to bottom
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
      DrawQuad(sprite.texture, src, t, dxs[col], dys[row + 1], dxs[col + 1] - dxs[col], dys[row] - dys[row + 1]);
    }
}

void SceneRenderer::DrawText(const engine::HostObject& object, const engine::Text& text) {
  const engine::Color colour = text.color();
  if (text.text().empty() || colour.a <= 0.002f) return;
  const engine::Vec2 min = object.rectMin(), size = object.size();
  const TextTexture& rendered = texts_.Get(text, size, scale_);
  if (!rendered.texture) return;
  // From output pixels to logical units, so the text keeps its size on screen whatever the scale.
  const float w = rendered.width / rendered.scale, h = rendered.height / rendered.scale;
  float x = min.x + (size.x - w) / 2;
  if (text.align() == engine::TextAlign::Left) x = min.x;
  if (text.align() == engine::TextAlign::Right) x = min.x + size.x - w;
  const float y = min.y + (size.y - h) / 2;
  const engine::Affine2 t = object.worldTransform();
  // Recorded in the collecting walk alone, as DrawChanges may walk the tree once per part and
  // would list a text repeatedly.
  if (collecting_) RecordText(object, text, rendered, t, x, y, w, h);
  // The id stands beside the texture's address in the digest: a new texture at a reused address
  // still counts as a change if its id differs.
  if (!Visit(t, {x, y}, {w, h}, DigestOf(t, {x, y}, {w, h}, rendered.texture, rendered.id, colour, items_.size())))
    return;
  Tint(rendered.texture, colour);
  DrawQuad(rendered.texture, SDL_Rect{0, 0, rendered.width, rendered.height}, t, x, y, w, h);
}

void SceneRenderer::RecordText(const engine::HostObject& object, const engine::Text& text, const TextTexture& rendered,
                               const engine::Affine2& t, float x, float y, float w, float h) {
  // Keeps the full bounds with y up, not cut to the clip as Visit's boxes are. The extreme
  // starting values let the first corner set all four sides.
  DrawnText drawn{object.name(), text.text(), rendered.lines, 1e9f, 1e9f, -1e9f, -1e9f, rendered.fits};
  for (engine::Vec2 corner : {engine::Vec2{x, y}, engine::Vec2{x + w, y}, engine::Vec2{x, y + h}, engine::Vec2{x + w, y + h}}) {
    const engine::Vec2 p = t.Apply(corner);
    drawn.x0 = std::min(drawn.x0, p.x);
    drawn.y0 = std::min(drawn.y0, p.y);
    drawn.x1 = std::max(drawn.x1, p.x);
    drawn.y1 = std::max(drawn.y1, p.y);
  }
  // The clip in force includes enclosing scroll areas, so a text scrolled out of view is not
  // listed; touching the edge does not count as visible.
  const bool visible = drawn.x1 > clip_.x0 && drawn.x0 < clip_.x1 && drawn.y1 > clip_.y0 && drawn.y0 < clip_.y1;
  if (visible) drawn_texts_.push_back(std::move(drawn));
}

}  // namespace sdl
