#pragma once

#include <vector>

#include "platform/render/DisplayList.h"

namespace render {

// Where two frames' pictures differ, in whole logical pixels with y down:
// the old and the new place of each shown command that is in one list and
// not the other (what moved, changed, appeared or went), with a margin for
// filtered edges. Overlapping parts become one; more than a few parts, or
// most of the screen, become the whole screen. None when nothing changed.
std::vector<Rect> ChangedRects(const DisplayList& before, const DisplayList& after);

}  // namespace render
