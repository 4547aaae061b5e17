#pragma once

#include <vector>

#include "platform/render/DisplayList.h"
#include "platform/render/DrawnText.h"
#include "platform/render/Geometry.h"

namespace engine {
class Engine;
}

namespace render {

class ListPainter;

// Draws the engine's frames with a painter: the element tree is walked once
// per frame into a display list, and the list is drawn whole, or only where
// it differs from the last one.
class SceneRenderer {
 public:
  explicit SceneRenderer(ListPainter& painter) : painter_(painter) {}

  // Draws on the output the engine was told of (Engine::SetOutputSize), at
  // its device pixels.
  void Draw(engine::Engine& engine);
  // Draws only the parts of the screen where something changed since the
  // last picture and returns them (device pixels, y down): none when
  // nothing changed, the whole screen when much did. For the software
  // path, where every pixel drawn costs the CPU.
  std::vector<Rect> DrawChanges(engine::Engine& engine);
  // The texts of the last picture and where they were drawn (device pixels).
  std::vector<DrawnText> drawnTexts() const { return DrawnTexts(shown_); }

 private:
  DisplayList Prepared(engine::Engine& engine);

  ListPainter& painter_;
  DisplayList shown_;  // the last picture's
};

}  // namespace render
