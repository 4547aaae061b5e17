/*
 * Formats level numbers as text, turns hex text into colours and starts or stops a rotation shake.
 * The three GetColor overloads form a chain: the random one picks an index, the index one picks a
 * table text, and the text one parses it. A failure in the last two goes through Failed, so the
 * caller gets a logged reason and a usable colour, not an exception. The shake functions keep no
 * state here; the shake system holds it, keyed by the object passed in.
 */
#include "util/Helper.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/engine/HostObject.h"
#include "platform/engine/Log.h"
#include "platform/shake/ShakeSystem.h"
#include "util/PlatformServices.h"
#include "platform/engine/StdCompat.h"

// The declared size is also the range of the random pick and the index check. With fewer texts
// than the size, the rest would be empty and read as the fallback colour.
const std::array<std::string_view, 118> Helper::COLOR_HEX = {
    "00AC92", "EF4D4E", "40979F", "D93C06", "6C2B49", "C63D6F", "69979A", "1983CD", "CB3754", "DC557B",
    "64A242", "543D3D", "C15179", "223556", "1979AA", "5B3F89", "D24737", "BF67AB", "00C895", "DD3E00",
    "5D68BD", "B6351B", "169A70", "41639E", "A94D28", "1C609C", "DB6B6B", "900058", "DE6534", "D6B836",
    "C82E44", "538DCE", "3B8C1E", "13B2F4", "E75257", "F4811F", "97C52A", "1C8DAF", "DD9A18", "CF4040",
    "15B4BD", "D1406C", "FB4B27", "7A88D0", "FDA44D", "D59B00", "49BDB7", "E85032", "965BA5", "62A9DF",
    "c75019", "245E93", "3798D3", "592705", "34BC98", "E94C3D", "D15418", "4BBA6E", "2794B4", "009AB5",
    "5F67D3", "FA3743", "BC2D36", "9B7A63", "DE5C42", "D87447", "FF8E50", "5580A6", "F49C14", "FC8A52",
    "025092", "B1B800", "D54C42", "CF9B70", "65885F", "27BD7E", "A5C257", "FA2B0B", "FB6A3F", "F78F11",
    "219B9C", "EBA23F", "15A58F", "ED3A54", "DC2A42", "FF901A", "B92E6C", "8554B5", "E50E13", "235ED3",
    "5D54B2", "911AB9", "B54B76", "6E48B9", "EC4F3D", "FB8A00", "E31231", "FF6A68", "007AFF", "E24C34",
    "7E7EC6", "FF6432", "00BFC0", "5523B7", "E14B4B", "00A4E8", "CA0D13", "B25900", "00B8A7", "BF0006",
    "E16337", "E96F2C", "D85900", "FF9337", "F3894F", "EA3852", "5A7816", "405D0",
};

namespace {

constexpr engine::Color kFallbackGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The shake: a swing of up to 5 degrees about z, three cycles a second.
constexpr engine::Vec3 kShakeAmount{0, 0, 5};
constexpr int kShakeSpeed = 3;

// Returns the fallback colour so that a caller can log and leave in one statement.
engine::Color Failed(const std::string& reason) {
  engine::LogLine("error : " + reason);
  return kFallbackGrey;
}

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One colour byte from two characters; blanks around the digits are allowed.
std::optional<std::uint8_t> ParseHexByte(std::string_view pair) {
  while (!pair.empty() && IsBlank(pair.front())) pair.remove_prefix(1);
  while (!pair.empty() && IsBlank(pair.back())) pair.remove_suffix(1);
  if (pair.empty()) return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  // The end check refuses a half-read pair: "4G" parses as 4 but stops at the G. Two hex digits
  // give at most 255, so the cast below loses nothing.
  if (error != std::errc() || end != pair.data() + pair.size()) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

}  // namespace

std::string Helper::GetLevelString(double level, int lenght) {
  // General format with 15 significant digits: whole numbers have no point,
  // very large or small ones an exponent ("1E+15").
  char buffer[32];
  // The longest text at this precision, with sign, point and exponent, is under 32 characters, so
  // the buffer always has room.
  const auto result = compat::to_chars(buffer, buffer + sizeof buffer, level, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  // The sign test comes first because a negative length cast to an unsigned type would become a
  // huge one.
  if (lenght > 0 && static_cast<std::size_t>(lenght) > text.size()) {
    text.insert(0, static_cast<std::size_t>(lenght) - text.size(), '0');
  }
  return text;
}

engine::Color Helper::GetColor() {
  // The pick passes through the index overload, so its range check covers random draws too.
  return GetColor(PlatformServices::Random().Range(0, static_cast<int>(COLOR_HEX.size())));
}

engine::Color Helper::GetColor(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= COLOR_HEX.size()) {
    return Failed("colour index " + std::to_string(index) + " is outside the table (0 to " +
                  std::to_string(COLOR_HEX.size() - 1) + ")");
  }
  return GetColor(COLOR_HEX[static_cast<std::size_t>(index)]);
}

engine::Color Helper::GetColor(std::string_view HexColors) {
  const std::string text(HexColors);
  // With six characters assured, the three substr calls below each get a full pair. Characters
  // after the sixth are ignored.
  if (HexColors.size() < 6) return Failed("colour text \"" + text + "\" has fewer than six characters");
  std::uint8_t bytes[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view pair = HexColors.substr(2 * i, 2);
    const auto byte = ParseHexByte(pair);
    if (!byte) {
      // Built up in place: the optimised build warns falsely of an overlap
      // in a chain of + that starts with a one-character string.
      std::string what = "\"";
      what.append(pair).append("\" in colour text \"").append(text).append("\" is no hex byte");
      return Failed(what);
    }
    bytes[i] = *byte;
  }
  // Each byte is scaled to 0..1 and alpha is always 1: "EF4D4E" gives bytes 239, 77, 78 and so
  // about 0.937, 0.302, 0.306.
  return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f};
}

void Helper::Shake(engine::HostObject& targetShake) {
  shake::ShakeSystem& shakes = shake::ShakeSystem::Get();
  // The old shake is stopped before the angles are zeroed, since stopping leaves the object tilted
  // wherever the shake had brought it.
  shakes.Stop(targetShake);
  targetShake.SetLocalEulerAngles({});
  shakes.ShakeRotation(targetShake, shake::ShakeSettings()
                                        .Set("amount", kShakeAmount)
                                        .Set("speed", kShakeSpeed)
                                        .Set("looptype", shake::LoopType::Loop));
}

void Helper::ShakePause(engine::HostObject& targetShake) { shake::ShakeSystem::Get().Stop(targetShake); }
