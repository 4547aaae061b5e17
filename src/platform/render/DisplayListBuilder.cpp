/*
 * Walks the element tree depth first and appends a command for each image and text it finds
 * something to list for, so a parent's own commands come before its children's and lie under them.
 * Alpha and clip are passed down by value or replaced by a new box, so a group or a scroll view
 * affects its own subtree and not its siblings.
 */
#include "platform/render/DisplayListBuilder.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace render {
namespace {

// Below this alpha an element leaves no trace in 8-bit pixels.
constexpr float kClear = 0.002f;

engine::Color Faded(engine::Color colour, float alpha) {
  colour.a *= alpha;
  return colour;
}

void AddImage(const engine::HostObject& object, const engine::Image& image, float alpha, const Box& clip,
              DisplayList& list) {
  ImageCommand command{image.sprite().name, object.worldTransform(), object.rectMin(), object.size(),
                       Faded(image.color(), alpha)};
  // An empty box makes `shown()` false while the command stays in the list.
  const Box bounds =
      command.tint.a <= kClear ? Box{} : ScreenBounds(command.transform, command.min, command.size, clip);
  list.commands.push_back({std::move(command), clip, bounds});
}

void AddText(const engine::HostObject& object, const engine::Text& text, float alpha, const Box& clip,
             DisplayList& list) {
  const engine::Color colour = Faded(text.color(), alpha);
  if (text.text().empty() || colour.a <= kClear) return;
  TextCommand command;
  command.element = object.name();
  command.text = text.text();
  command.font_size = text.fontSize();
  command.bold = text.bold();
  command.align = text.align();
  command.transform = object.worldTransform();
  command.min = object.rectMin();
  command.size = object.size();
  command.colour = colour;
  // The bounds stay empty, and the text unshown, until Place has its rendered size.
  list.commands.push_back({std::move(command), clip, Box{}});
}

// `alpha`: the product of the groups around the object.
void Add(const engine::HostObject& object, float alpha, const Box& clip, DisplayList& list) {
  if (object.destroyPending()) return;
  const auto* group = object.GetComponent<engine::CanvasGroup>();
  // Returning here leaves out the whole subtree; a lingering group keeps an inactive object in the
  // picture.
  if (!object.activeSelf() && !(group && group->lingering())) return;
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25, and a tint alpha of 0.8 under them ends at
  // 0.2.
  if (group) alpha *= group->alpha();
  for (const auto& component : object.components()) {
    if (auto* image = dynamic_cast<const engine::Image*>(component.get())) AddImage(object, *image, alpha, clip, list);
    else if (auto* text = dynamic_cast<const engine::Text*>(component.get())) AddText(object, *text, alpha, clip, list);
  }
  if (!object.GetComponent<engine::ScrollRect>()) {
    for (const auto& child : object.children()) Add(*child, alpha, clip, list);
    return;
  }
  const engine::Affine2 t = object.worldTransform();
  const engine::Vec2 min = object.rectMin(), size = object.size();
  const engine::Vec2 a = t.Apply(min), b = t.Apply({min.x + size.x, min.y + size.y});
  // The corners are sorted because a mirrored view swaps them. A view from 100 to 300 inside a
  // clip from 0 to 250 leaves 100 to 250. If the two don't meet, the box is inside out, which
  // counts as empty, and so do the bounds of everything cut to it.
  const Box inner{std::max(clip.x0, std::min(a.x, b.x)), std::max(clip.y0, std::min(a.y, b.y)),
                  std::min(clip.x1, std::max(a.x, b.x)), std::min(clip.y1, std::max(a.y, b.y))};
  for (const auto& child : object.children()) Add(*child, alpha, inner, list);
}

}  // namespace

DisplayList BuildDisplayList(engine::Engine& engine) {
  DisplayList list;
  list.screen = list.logical = engine.screenSize();
  const Box screen{0, 0, list.screen.x, list.screen.y};
  Add(engine.screenRoot(), 1, screen, list);
  Add(engine.persistentRoot(), 1, screen, list);
  return list;
}

}  // namespace render
