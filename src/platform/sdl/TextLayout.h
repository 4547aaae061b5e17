#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sdl {

// Text broken into lines that fit a width, at the largest font size (not
// above the one asked for) at which the lines also fit the height.
struct TextLayout {
  std::vector<std::string> lines;  // zero-width spaces already removed
  int pixels = 0;                  // font size chosen
  int line_height = 0;
  int width = 0;                   // widest line
  bool fits = true;                // false: even the smallest size overflows
};

// Measures a line of text at a font size: its width and the height of a line.
struct TextMetrics {
  std::function<int(const std::string& line, int pixels)> width;
  std::function<int(int pixels)> line_height;
};

// Where a line may be broken: UTF-8 byte offsets from ICU's line rules
// (which know Khmer words, not only spaces), and which of them are forced
// (a newline).
struct BreakPoints {
  std::vector<std::size_t> offsets;  // ascending; the last is the text's end
  std::vector<bool> forced;
};
BreakPoints FindBreaks(const std::string& utf8);

// The text without its zero-width spaces (U+200B), which mark break points
// and are drawn as nothing.
std::string RemoveZeroWidthSpaces(const std::string& utf8);

TextLayout LayOutText(const std::string& utf8, int wanted_pixels, int min_pixels, int max_width, int max_height,
                      const TextMetrics& metrics);

}  // namespace sdl
