#pragma once

#include <array>
#include <ranges>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "rules/SeededRandom.h"
#include "rules/Shuffle.h"
#include "util/PlatformServices.h"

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

  // The descending Fisher-Yates shuffle of the rules (rules/Shuffle.h), in
  // place, with a generator of its own for this call; returns the very list
  // it was given. With a running engine the generator's seed comes from the
  // engine's random source, so `--seed N` repeats every shuffle of a run.
  template <class List>
    requires std::ranges::random_access_range<List> && std::ranges::sized_range<List>
  static List& Shuffle(List& list) {
    rules::SeededRandom random(PlatformServices::Random().NextSeed());
    return rules::Shuffle(list, random);
  }
};
