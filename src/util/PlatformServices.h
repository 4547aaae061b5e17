#pragma once

#include "platform/engine/Random.h"

// The engine's random source as the utility library reaches it. The helpers
// are also used without a running engine (tools, tests): then draws come
// from a random source of the library's own, seeded from a fine monotonic
// clock.
class PlatformServices {
 public:
  static engine::Random& Random();
};
