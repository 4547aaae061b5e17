#pragma once

#include <string_view>

#include "platform/engine/Random.h"

// The engine's log and random source as the utility library reaches them.
// The helpers are also used without a running engine (pure rules, tools,
// tests of the rules): then lines go to standard error and draws come from a
// random source of the library's own, seeded from a fine monotonic clock
// mixed with a counter.
class PlatformServices {
 public:
  static void Log(std::string_view line);
  static engine::Random& Random();
};
