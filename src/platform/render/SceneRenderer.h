#pragma once

#include <cstdint>
#include <optional>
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
  // Whether the painter would draw what the engine shows now without
  // waiting for much (ListPainter::Painted). The list it makes is the one
  // Draw or DrawChanges draws next, while the engine stays as it is.
  bool Painted(engine::Engine& engine);
  // The texts of the last picture and where they were drawn (device pixels).
  std::vector<DrawnText> drawnTexts() const { return DrawnTexts(shown_); }

 private:
  DisplayList Prepared(engine::Engine& engine);
  DisplayList Mapped(engine::Engine& engine) const;

  ListPainter& painter_;
  DisplayList shown_;  // the last picture's
  // The list Painted made, and the engine's change count it was made at.
  std::optional<DisplayList> next_;
  std::uint64_t next_change_ = 0;
};

}  // namespace render
