#pragma once

#include <vector>

#include "platform/render/ChangedRects.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Geometry.h"

namespace render {

// Draws display lists on one kind of output: the seam between the frame's
// list and a backend's way of putting pixels on the screen (a graphics
// card's renderer, or our own software path).
class ListPainter {
 public:
  virtual ~ListPainter() = default;
  // Readies `list` for drawing at `scale` output pixels per logical pixel:
  // what it shows and is not painted yet is ordered, each text is placed
  // where its rendered lines land, and a painter that knows where the ink
  // of a picture lies may bound it more tightly.
  virtual void Prepare(DisplayList& list, float scale) = 0;
  // Whether drawing `list` at `scale` would wait for little: false while
  // much of what it shows (a panel's pictures and texts) is still being
  // painted elsewhere, which it orders, so that a frame may be drawn later
  // instead of waiting.
  virtual bool Painted(const DisplayList& /*list*/, float /*scale*/) { return true; }
  // Draws the prepared `list` over each of `parts` (logical pixels, y down),
  // each cleared to black first; a part that is the whole screen clears the
  // whole output. Ends the frame: what it did not show may be dropped.
  virtual void Paint(const DisplayList& list, const std::vector<Rect>& parts) = 0;
  // Paint, for the parts that changed since the last frame, knowing that
  // the commands of `still` are as they were: a painter may keep what they
  // paint instead of painting them again.
  virtual void PaintChanges(const DisplayList& list, const std::vector<Rect>& parts, const StillTop& /*still*/) {
    Paint(list, parts);
  }
};

}  // namespace render
