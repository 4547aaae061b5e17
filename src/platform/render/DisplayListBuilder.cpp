#include "platform/render/DisplayListBuilder.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace render {
namespace {

// Below this alpha an element leaves no trace in 8-bit pixels.
constexpr float kClear = 0.002f;

void AddImage(const engine::HostObject& object, const engine::Image& image, const Box& clip, DisplayList& list) {
  ImageCommand command{image.sprite().name, object.worldTransform(), object.rectMin(), object.size(), image.color()};
  const Box bounds =
      command.tint.a <= kClear ? Box{} : ScreenBounds(command.transform, command.min, command.size, clip);
  list.commands.push_back({std::move(command), clip, bounds});
}

void AddText(const engine::HostObject& object, const engine::Text& text, const Box& clip, DisplayList& list) {
  if (text.text().empty() || text.color().a <= kClear) return;
  TextCommand command;
  command.element = object.name();
  command.text = text.text();
  command.font_size = text.fontSize();
  command.bold = text.bold();
  command.align = text.align();
  command.transform = object.worldTransform();
  command.min = object.rectMin();
  command.size = object.size();
  command.colour = text.color();
  list.commands.push_back({std::move(command), clip, Box{}});
}

void Add(const engine::HostObject& object, const Box& clip, DisplayList& list) {
  if (!object.activeSelf() || object.destroyPending()) return;
  for (const auto& component : object.components()) {
    if (auto* image = dynamic_cast<const engine::Image*>(component.get())) AddImage(object, *image, clip, list);
    else if (auto* text = dynamic_cast<const engine::Text*>(component.get())) AddText(object, *text, clip, list);
  }
  if (!object.GetComponent<engine::ScrollRect>()) {
    for (const auto& child : object.children()) Add(*child, clip, list);
    return;
  }
  const engine::Affine2 t = object.worldTransform();
  const engine::Vec2 min = object.rectMin(), size = object.size();
  const engine::Vec2 a = t.Apply(min), b = t.Apply({min.x + size.x, min.y + size.y});
  const Box inner{std::max(clip.x0, std::min(a.x, b.x)), std::max(clip.y0, std::min(a.y, b.y)),
                  std::min(clip.x1, std::max(a.x, b.x)), std::min(clip.y1, std::max(a.y, b.y))};
  for (const auto& child : object.children()) Add(*child, inner, list);
}

}  // namespace

DisplayList BuildDisplayList(engine::Engine& engine) {
  DisplayList list;
  list.screen = engine.screenSize();
  const Box screen{0, 0, list.screen.x, list.screen.y};
  Add(engine.screenRoot(), screen, list);
  Add(engine.persistentRoot(), screen, list);
  return list;
}

}  // namespace render
