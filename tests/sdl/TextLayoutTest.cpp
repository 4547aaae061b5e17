/*
 * Checks line breaking and shrinking of text against a fake font whose widths are plain
 * arithmetic, then checks the break points found in a Khmer sentence that has no spaces. The first
 * test goes through the whole layout call, while the second looks at the byte offsets of the
 * breaks alone, since those depend on no font or box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/TextLayout.h"

namespace {

// Every byte is `pixels / 2` wide and a line is `pixels` high, so the
// numbers below can be checked by hand.
const sdl::TextMetrics kMetrics{[](const std::string& s, int pixels) { return int(s.size()) * pixels / 2; },
                                [](int pixels) { return pixels; }};

TEST(TextLayoutTest, LinesBreakWhereTheRulesAllowAndFitTheBox) {
  struct Case {
    const char* what;
    std::string text;
    int pixels, width, height;
    std::vector<std::string> lines;
    int chosen;
    bool fits;
  };
  // At 20 pixels a byte is 10 wide, so "play again" needs 100 and wraps in a box of 60. Two lines
  // in a height of 30 leave 15 each. Nine bytes at 13 pixels are 58 wide and fit 60, but at 14
  // they are 63.
  const Case cases[] = {
      {"fits on one line", "play again", 20, 200, 40, {"play again"}, 20, true},
      {"wraps at the space", "play again", 20, 60, 40, {"play", "again"}, 20, true},
      {"a newline is kept", "one\ntwo", 20, 200, 40, {"one", "two"}, 20, true},
      {"shrinks until both lines fit the height", "play again", 20, 60, 30, {"play", "again"}, 15, true},
      {"shrinks a word too wide for the box", "1,000,000", 20, 60, 40, {"1,000,000"}, 13, true},
      {"overflow at the smallest size is told", "1,000,000,000", 20, 20, 40, {"1,000,000,000"}, 9, false},
      {"a zero-width space breaks and vanishes", "ab\u200bcd", 20, 30, 40, {"ab", "cd"}, 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The 9 is the smallest size allowed. Thirteen bytes are still 58 wide there, so a box of 20
    // gives fits as false.
    const sdl::TextLayout layout = sdl::LayOutText(c.text, c.pixels, 9, c.width, c.height, kMetrics);
    EXPECT_EQ(layout.lines, c.lines);
    EXPECT_EQ(layout.pixels, c.chosen);
    EXPECT_EQ(layout.fits, c.fits);
  }
}

TEST(TextLayoutTest, KhmerWithoutSpacesBreaksBetweenWordsNotInsideSyllables) {
  const std::string text = "សន្លឹកបៀខាងក្រោមត្រូវតែធំជាង";
  const sdl::BreakPoints breaks = sdl::FindBreaks(text);
  ASSERT_GE(breaks.offsets.size(), 3u) << "the dictionary finds the words";
  for (std::size_t offset : breaks.offsets) {
    ASSERT_LE(offset, text.size());
    // The end of the text may be listed as a break, but no character starts there to decode.
    if (offset == text.size()) continue;
    // A break never falls before a coeng (U+17D2) or a dependent vowel or
    // sign (U+17B6..U+17D3), which would tear a syllable apart.
    const auto lead = static_cast<unsigned char>(text[offset]);
    ASSERT_EQ(lead, 0xE1) << "on a character boundary";
    // Joins the three UTF-8 bytes into a code point: E1 9E 81 gives 0x1000 + 0x780 + 1 = U+1781.
    const int code = ((text[offset] & 0x0F) << 12) | ((text[offset + 1] & 0x3F) << 6) | (text[offset + 2] & 0x3F);
    EXPECT_FALSE(code >= 0x17B6 && code <= 0x17D3) << "break before U+" << std::hex << code;
  }
}

}  // namespace
