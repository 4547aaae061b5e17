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

// The whole pixels (y down) of `covers` on a screen `screen_height` high:
// where a command known to be solid hides all that lies under it.
Rect SolidPixels(const Box& covers, float screen_height);

// Appends what of `from` lies outside `cut`: `from` itself, or up to four
// parts around `cut` (above, below, left, right), which share no pixel.
void AddOutside(const Rect& from, const Rect& cut, std::vector<Rect>& to);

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
