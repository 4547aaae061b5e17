#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Math.h"
#include "util/ShuffleRandom.h"

namespace engine {
class HostObject;
}

// Level texts, the colour table, a looping rotation shake, and the list
// shuffle the deal uses.
class Helper {
 public:
  // RRGGBB colours. Entry 50 is written in lower case; entry 117 has only
  // five digits and so reads as the fallback grey.
  static const std::array<std::string_view, 118> COLOR_HEX;

  // `level` as general decimal text, padded on the left with "0" up to
  // `lenght` characters: (7, 3) gives "007", (1234, 3) gives "1234".
  static std::string GetLevelString(double level, int lenght);

  // A colour from the table (at random, or at `index`) or from RRGGBB text.
  // Any failure logs "error : " with the reason and gives mid grey.
  static engine::Color GetColor();
  static engine::Color GetColor(int index);
  static engine::Color GetColor(std::string_view HexColors);

  // Starts an endless rotation shake about z from an upright rotation,
  // replacing any shake already running on the object.
  static void Shake(engine::HostObject& targetShake);
  // Stops the object's shakes; the rotation stays where the shake left it.
  static void ShakePause(engine::HostObject& targetShake);

  // The descending Fisher-Yates shuffle, in place: for n from the size down
  // to 2, draw k in [0, n) and swap positions k and n - 1. Returns the very
  // list it was given. `draw(n)` gives the k for a pass; a k outside [0, n)
  // throws std::out_of_range and leaves the passes made so far.
  template <class List, class Draw>
    requires std::ranges::random_access_range<List> && std::ranges::sized_range<List>
  static List& Shuffle(List& list, Draw&& draw) {
    using std::swap;
    auto first = std::ranges::begin(list);
    for (auto n = static_cast<std::size_t>(std::ranges::size(list)); n > 1; --n) {
      const auto k = static_cast<std::size_t>(draw(n));
      if (k >= n) {
        throw std::out_of_range("shuffle draw " + std::to_string(k) + " is outside 0 to " +
                                std::to_string(n - 1));
      }
      swap(first[static_cast<std::ptrdiff_t>(k)], first[static_cast<std::ptrdiff_t>(n - 1)]);
    }
    return list;
  }

  // The same with a generator of its own for this call.
  template <class List>
    requires std::ranges::random_access_range<List> && std::ranges::sized_range<List>
  static List& Shuffle(List& list) {
    ShuffleRandom random = ShuffleRandom::ForOneShuffle();
    return Shuffle(list, random);
  }
};
