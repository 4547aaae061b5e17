#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/ArgbImage.h"
#include "platform/render/DisplayList.h"
#include "platform/ui/Text.h"

namespace sdl {

class FontLibrary;

// What decides a text element's rendering: its text and style, and its box
// in output pixels. Two elements with the same order share one rendering.
struct TextOrder {
  std::string text;
  float font_size = 28;
  bool bold = false;
  engine::TextAlign align = engine::TextAlign::Center;
  engine::Vec2 box;  // the element's unscaled size
  float scale = 1;   // output pixels per logical pixel

  static TextOrder For(const render::TextCommand& text, float scale);
  std::string key() const;
};

// A text's lines rendered white on clear, to be tinted when drawn.
struct PaintedText {
  render::ArgbImage image;
  float scale = 1;   // image pixels per logical pixel
  bool fits = true;  // false: the text overflows its box even at the smallest size
  std::vector<std::string> lines;
};

// Lays the text out in its box (ICU line breaks, shrunk to fit) and renders
// its lines; holds the fonts while it works.
PaintedText PaintText(FontLibrary& fonts, const TextOrder& order);

}  // namespace sdl
