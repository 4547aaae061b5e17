/*
 * Checks option texts and converts them. Each check returns a message, empty when the text is
 * good, which is the form a CLI11 validator expects; the validators wrap these checks. The parse
 * functions serve for the conversion afterwards and throw std::invalid_argument if handed a text
 * that does not pass.
 */
#include "runner/OptionChecks.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace runner {

namespace {

// Why `text` is not a decimal number from 0 to `max`, or empty when it is one.
std::string DecimalProblem(const std::string& text, std::uint64_t max) {
  const std::string range = "from 0 to " + std::to_string(max);
  if (text.empty()) return "an empty value; give a number " + range;
  // Testing every character first refuses signs, blanks and prefixes: "-1" fails at '-', "0x3" at
  // 'x'.
  for (const char c : text)
    if (c < '0' || c > '9') return "'" + text + "' is not a number " + range + " in decimal digits";
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Too many digits for 64 bits leave value at 0, so the error code has to be tested as well as
  // the limit.
  if (ec == std::errc::result_out_of_range || value > max) return "'" + text + "' is past " + std::to_string(max);
  if (ec != std::errc() || end != text.data() + text.size()) return "'" + text + "' is not a number " + range;
  return {};
}

// The two sides of "WxH", or why the text is not one.
std::string PixelSizeProblem(const std::string& text, PixelSize* size) {
  const std::string usage = "'" + text + "' is not a size WxH in pixels, e.g. 1920x1080, each side from " +
                            std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide);
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return usage;
  // "1920x1080" splits at index 4 into "1920" and "1080". Only the first 'x' splits, so in "1x2x3"
  // the height is "2x3" and fails the digit check.
  const std::string w = text.substr(0, x), h = text.substr(x + 1);
  if (!DecimalProblem(w, kLargestSide).empty() || !DecimalProblem(h, kLargestSide).empty()) return usage;
  // Both sides are at most kLargestSide by now, so the casts to int lose nothing.
  const PixelSize parsed{int(ParseDecimal(w)), int(ParseDecimal(h))};
  if (parsed.width < kSmallestSide || parsed.height < kSmallestSide) return usage;
  // The validator passes null, as it needs only the message.
  if (size) *size = parsed;
  return {};
}

}  // namespace

CLI::Validator PixelSizeText() {
  return CLI::Validator([](std::string& text) { return PixelSizeProblem(text, nullptr); }, "WxH");
}

PixelSize ParsePixelSize(const std::string& text) {
  PixelSize size;
  if (const std::string problem = PixelSizeProblem(text, &size); !problem.empty()) throw std::invalid_argument(problem);
  return size;
}

CLI::Validator DecimalUpTo(std::uint64_t max) {
  return CLI::Validator([max](std::string& text) { return DecimalProblem(text, max); }, "0.." + std::to_string(max));
}

CLI::Validator NotEmpty(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) { return text.empty() ? "an empty value; give " + what : std::string(); }, what);
}

std::uint64_t ParseDecimal(const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument("'" + text + "' is not a decimal number");
  return value;
}

}  // namespace runner
