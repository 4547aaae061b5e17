#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DisplayList.h"

namespace render {

// Where two frames' pictures differ, in whole logical pixels with y down:
// the old and the new place of each shown command that is in one list and
// not the other (what moved, changed, appeared or went), with a margin for
// filtered edges, within the screen, less what a command shown the same in
// both and over it hides (its `covers`). Overlapping parts become one; past a
// few parts, the two whose union adds the least area are merged, until a
// few are left; most of the screen becomes the whole screen. The parts
// never overlap. None when nothing changed.
std::vector<Rect> ChangedRects(const DisplayList& before, const DisplayList& after);

// The top of a frame's list that is as it was: from `from` on, every shown
// command was shown the same, at the same place in the list, in the last
// frame. `digest` tells those commands apart from any other such top (0 when
// there are none), so that a painter may keep what they paint over a part
// of the screen while only what lies under them moves.
struct StillTop {
  std::size_t from = 0;
  std::uint64_t digest = 0;
};
StillTop StillTopOf(const DisplayList& before, const DisplayList& after);

}  // namespace render
