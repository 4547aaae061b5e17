#pragma once

#include "platform/engine/Random.h"

// The engine's random source as the utility library reaches it. The helpers
// are also used without a running engine (pure rules, tools, tests of the
// rules): then draws come from a random source of the library's own, seeded
// from a fine monotonic clock mixed with a counter.
class PlatformServices {
 public:
  static engine::Random& Random();
};
