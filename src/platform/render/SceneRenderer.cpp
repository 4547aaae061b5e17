#include "platform/render/SceneRenderer.h"

#include <utility>

#include "platform/render/ChangedRects.h"
#include "platform/render/DisplayListBuilder.h"
#include "platform/render/ListPainter.h"

namespace render {

DisplayList SceneRenderer::Prepared(engine::Engine& engine, float scale) {
  DisplayList list = BuildDisplayList(engine);
  painter_.Prepare(list, scale);
  return list;
}

void SceneRenderer::Draw(engine::Engine& engine, float scale) {
  DisplayList list = Prepared(engine, scale);
  painter_.Paint(list, {Rect{0, 0, int(list.screen.x), int(list.screen.y)}});
  shown_ = std::move(list);
}

std::vector<Rect> SceneRenderer::DrawChanges(engine::Engine& engine, float scale) {
  DisplayList list = Prepared(engine, scale);
  std::vector<Rect> changed = ChangedRects(shown_, list);
  painter_.PaintChanges(list, changed, StillTopOf(shown_, list));
  shown_ = std::move(list);
  return changed;
}

}  // namespace render
