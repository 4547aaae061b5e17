/*
 * Reports where a frame's placed texts show, by carrying each text's block through its transform
 * and keeping the screen box around it.
 */
#include "platform/render/DrawnText.h"

#include <algorithm>

namespace render {

std::vector<DrawnText> DrawnTexts(const DisplayList& list) {
  std::vector<DrawnText> drawn;
  for (const Command& command : list.commands) {
    const auto* text = std::get_if<TextCommand>(&command.what);
    if (!text || !text->placed) continue;
    // The bounds start inside out, so the first corner replaces all four.
    DrawnText d{text->element, text->text, text->lines, 1e9f, 1e9f, -1e9f, -1e9f, text->fits};
    const engine::Vec2 a = text->at, e = text->extent;
    for (engine::Vec2 corner : {a, engine::Vec2{a.x + e.x, a.y}, engine::Vec2{a.x, a.y + e.y}, a + e}) {
      const engine::Vec2 p = text->transform.Apply(corner);
      d.x0 = std::min(d.x0, p.x);
      d.y0 = std::min(d.y0, p.y);
      d.x1 = std::max(d.x1, p.x);
      d.y1 = std::max(d.y1, p.y);
    }
    const Box& clip = command.clip;
    // Strict comparisons: a box that only touches the clip's edge is left out.
    if (d.x1 > clip.x0 && d.x0 < clip.x1 && d.y1 > clip.y0 && d.y0 < clip.y1) drawn.push_back(std::move(d));
  }
  return drawn;
}

}  // namespace render
