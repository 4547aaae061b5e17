#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <type_traits>

// The few C++20 library parts the game uses that the web build's older
// standard library (Emscripten's libc++) lacks: floating-point to_chars,
// ranges::find, ranges::any_of and ranges::all_of. The game calls them here, in the
// standard's own terms; a library that has them gives its own, and the
// stand-ins below serve the rest (and their tests, everywhere).
namespace compat {

namespace standin {

// Floating-point to_chars through printf's conversions, which the standard
// defines it by: `precision` significant digits in the general format.
inline std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format /*general*/,
                                     int precision) {
  const int written = std::snprintf(first, std::size_t(last - first), "%.*g", precision, value);
  if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
  return {first + written, std::errc()};
}

// The shortest text that reads back as the same value, fixed or with an
// exponent, fixed when they are as long (as the standard has it): of
// printf's forms at each precision, the first of the fewest characters.
inline std::to_chars_result to_chars(char* first, char* last, double value) {
  char best[400] = "";
  std::size_t best_size = sizeof best;
  auto consider = [&](const char* format, int precision) {
    char text[400];
    const int size = std::snprintf(text, sizeof text, format, precision, value);
    if (size <= 0 || std::size_t(size) >= best_size || std::strtod(text, nullptr) != value) return false;
    std::snprintf(best, sizeof best, "%s", text);
    best_size = std::size_t(size);
    return true;
  };
  for (int decimals = 0; decimals <= 17; ++decimals)
    if (consider("%.*f", decimals)) break;
  for (int digits = 1; digits <= 17; ++digits)
    if (consider("%.*e", digits - 1)) break;
  if (best_size >= std::size_t(last - first)) return {last, std::errc::value_too_large};
  std::copy(best, best + best_size, first);
  return {first + best_size, std::errc()};
}

template <class Range, class T>
auto find(Range&& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value);
}

template <class Range, class Predicate>
bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Predicate>
bool all_of(Range&& range, Predicate predicate) {
  return std::all_of(std::begin(range), std::end(range), predicate);
}

}  // namespace standin

#if defined(__cpp_lib_to_chars)
using std::to_chars;
#else
using standin::to_chars;
template <class Integer>
std::to_chars_result to_chars(char* first, char* last, Integer value) requires std::is_integral_v<Integer> {
  return std::to_chars(first, last, value);
}
#endif

#if defined(__cpp_lib_ranges)
using std::ranges::all_of;
using std::ranges::any_of;
using std::ranges::find;
#else
using standin::all_of;
using standin::any_of;
using standin::find;
#endif

}  // namespace compat
