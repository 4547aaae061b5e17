#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace runner {

// The exit status of a run refused for its command line.
inline constexpr int kUsageError = 2;

// A number written in plain decimal digits, from 0 to `max`: no sign, no
// blank, no other base, nothing empty. CLI11 would take "-1" for an unsigned
// number (wrapping it) and "0x3" for 3; a seed or a level typed wrongly must
// be refused, not taken for another one.
CLI::Validator DecimalUpTo(std::uint64_t max);
// A value that must say something (`what` names it): an empty folder name
// would quietly mean the default folder.
CLI::Validator NotEmpty(const std::string& what);
// The value of a text that DecimalUpTo has accepted.
std::uint64_t ParseDecimal(const std::string& text);

// An output's size in device pixels, written WxH ("2400x1080"), each side
// from kSmallestSide to kLargestSide.
struct PixelSize {
  int width = 0, height = 0;
};
inline constexpr int kSmallestSide = 64;
inline constexpr int kLargestSide = 8192;
CLI::Validator PixelSizeText();
// The value of a text that PixelSizeText has accepted.
PixelSize ParsePixelSize(const std::string& text);

}  // namespace runner
