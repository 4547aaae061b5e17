#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <utility>

// The few C++20 library parts the game uses that the web build's older
// standard library (Emscripten's libc++) lacks, each given once here in the
// standard's own terms, so that the game's code reads the same everywhere.
namespace compat {

#if defined(__cpp_lib_to_chars)
using std::to_chars;
#else
// Floating-point to_chars through printf's conversions, which round the same
// way: `precision` significant digits in the general format, or without it
// the fewest digits that read back as the same value.
inline std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format, int precision) {
  (void)format;  // the general format is the one the game asks for
  const int written = std::snprintf(first, std::size_t(last - first), "%.*g", precision, value);
  if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
  return {first + written, std::errc()};
}
inline std::to_chars_result to_chars(char* first, char* last, double value) {
  for (int digits = 1; digits <= 17; ++digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value || digits == 17) return to_chars(first, last, value, std::chars_format::general, digits);
  }
  return {last, std::errc::value_too_large};
}
template <class Integer>
std::to_chars_result to_chars(char* first, char* last, Integer value) requires std::is_integral_v<Integer> {
  return std::to_chars(first, last, value);
}
#endif

#if defined(__cpp_lib_ranges)
using std::ranges::any_of;
using std::ranges::find;
#else
template <class Range, class T>
auto find(Range&& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value);
}
template <class Range, class Predicate>
bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), predicate);
}
#endif


}  // namespace compat
