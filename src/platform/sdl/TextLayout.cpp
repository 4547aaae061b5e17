/*
 * Breaks a text into lines and picks the font size at which they fit a box. FindBreaks runs once
 * per text, since the break points do not depend on the size; LayOutText then has Wrap fill the
 * lines afresh at each smaller size until they fit or the smallest is reached. Measuring is left
 * to the caller's TextMetrics.
 */
#include "platform/sdl/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace sdl {
namespace {

constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";

std::string TrimEnd(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  return s;
}

// Greedy filling: as many break-to-break pieces on a line as fit.
std::vector<std::string> Wrap(const std::string& text, const BreakPoints& breaks, int pixels, int max_width,
                              const TextMetrics& metrics, bool& fits) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  fits = true;
  auto shown = [](const std::string& s) { return RemoveZeroWidthSpaces(TrimEnd(s)); };
  for (std::size_t i = 0; i < breaks.offsets.size(); ++i) {
    const std::string piece = text.substr(start, breaks.offsets[i] - start);
    start = breaks.offsets[i];
    const std::string candidate = line + piece;
    // Measured without trailing blanks, so a space at the line's end never pushes a word down. At
    // 10 pixels a character and a width of 50, "ab cd ef" gives "ab cd" and "ef".
    if (!line.empty() && metrics.width(shown(candidate), pixels) > max_width) {
      lines.push_back(shown(line));
      line = piece;
    } else {
      line = candidate;
    }
    // A single piece wider than the line is not split; it stays whole and the caller learns that
    // this size is too large.
    if (metrics.width(shown(line), pixels) > max_width) fits = false;
    if (breaks.forced[i]) {
      lines.push_back(shown(line));
      line.clear();
    }
  }
  // An empty text still yields one empty line, while a text ending in a newline gets no extra line
  // after it.
  if (!line.empty() || lines.empty()) lines.push_back(shown(line));
  return lines;
}

}  // namespace

std::string RemoveZeroWidthSpaces(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (utf8.compare(i, 3, kZeroWidthSpace) == 0) {
      i += 3;
      continue;
    }
    out += utf8[i++];
  }
  return out;
}

BreakPoints FindBreaks(const std::string& utf8) {
  BreakPoints result;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createLineInstance(icu::Locale("km"), status));
  // Without ICU's rules the whole text is one piece, so it becomes a single line that can only
  // shrink.
  if (U_FAILURE(status) || !it) {
    result.offsets.push_back(utf8.size());
    result.forced.push_back(false);
    return result;
  }
  it->setText(text);
  // UTF-16 index to UTF-8 offset, walking both strings together.
  std::int32_t u16 = 0;
  std::size_t u8 = 0;
  for (std::int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) {
    while (u16 < b && u8 < utf8.size()) {
      const auto lead = static_cast<unsigned char>(utf8[u8]);
      // The lead byte tells the length. Four-byte characters take two UTF-16 units and shorter
      // ones take one, so a Khmer letter after "a" ends at index 2 but at byte 4.
      const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      u8 += len;
      u16 += len == 4 ? 2 : 1;
    }
    const std::int32_t tag = it->getRuleStatus();
    result.offsets.push_back(std::min(u8, utf8.size()));
    result.forced.push_back(tag >= UBRK_LINE_HARD && tag < UBRK_LINE_HARD_LIMIT);
  }
  if (result.offsets.empty()) {
    result.offsets.push_back(utf8.size());
    result.forced.push_back(false);
  }
  return result;
}

TextLayout LayOutText(const std::string& utf8, int wanted_pixels, int min_pixels, int max_width, int max_height,
                      const TextMetrics& metrics) {
  const BreakPoints breaks = FindBreaks(utf8);
  TextLayout layout;
  // Shrinks by a sixteenth, at least one pixel: 40, 38, 36 and so on. The clamp below makes the
  // smallest size itself the last one tried, which also ends the loop.
  for (int pixels = std::max(wanted_pixels, min_pixels);; pixels -= std::max(1, pixels / 16)) {
    pixels = std::max(pixels, min_pixels);
    bool wide_enough = true;
    layout.lines = Wrap(utf8, breaks, pixels, max_width, metrics, wide_enough);
    layout.pixels = pixels;
    layout.line_height = metrics.line_height(pixels);
    layout.width = 0;
    for (const auto& line : layout.lines) layout.width = std::max(layout.width, metrics.width(line, pixels));
    const int height = layout.line_height * int(layout.lines.size());
    layout.fits = wide_enough && height <= max_height;
    if (layout.fits || pixels == min_pixels) return layout;
  }
}

}  // namespace sdl
