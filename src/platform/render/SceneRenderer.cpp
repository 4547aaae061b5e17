/*
 * Turns the engine's state into a mapped and prepared display list, hands it to the painter and
 * keeps it to compare the next frame with. Painted may build the list ahead; Prepared takes it
 * over only while the engine's change count still matches, and otherwise walks the tree again.
 */
#include "platform/render/SceneRenderer.h"

#include <utility>

#include "platform/render/ChangedRects.h"
#include "platform/render/DisplayListBuilder.h"
#include "platform/render/ListPainter.h"
#include "platform/engine/Engine.h"

namespace render {

DisplayList SceneRenderer::Mapped(engine::Engine& engine) const {
  DisplayList list = BuildDisplayList(engine);
  MapToOutput(list, engine.screenFit());
  return list;
}

DisplayList SceneRenderer::Prepared(engine::Engine& engine) {
  DisplayList list;
  if (next_ && next_change_ == engine.changeCount()) list = std::move(*next_);
  else list = Mapped(engine);
  // Needed after the move too: a moved-from optional still holds a value, and the emptied list
  // could be taken again.
  next_.reset();
  painter_.Prepare(list, engine.screenFit().scale);
  return list;
}

bool SceneRenderer::Painted(engine::Engine& engine) {
  next_ = Mapped(engine);
  next_change_ = engine.changeCount();
  return painter_.Painted(*next_, engine.screenFit().scale);
}

void SceneRenderer::Draw(engine::Engine& engine) {
  DisplayList list = Prepared(engine);
  painter_.Paint(list, {Rect{0, 0, int(list.screen.x), int(list.screen.y)}});
  shown_ = std::move(list);
}

std::vector<Rect> SceneRenderer::DrawChanges(engine::Engine& engine) {
  DisplayList list = Prepared(engine);
  // On another output (resized, another pixel ratio) nothing is where it was.
  std::vector<Rect> changed = list.screen == shown_.screen
                                  ? ChangedRects(shown_, list)
                                  : std::vector<Rect>{Rect{0, 0, int(list.screen.x), int(list.screen.y)}};
  // Must come before `shown_` is replaced, as it still compares with the last picture.
  painter_.PaintChanges(list, changed, StillTopOf(shown_, list));
  shown_ = std::move(list);
  return changed;
}

}  // namespace render
