/*
 * Seeds the generator with the given seed or, without one, with the steady clock's current tick
 * count.
 */
#include "platform/engine/Random.h"

#include <chrono>

namespace engine {
namespace {

std::uint64_t ClockTicks() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

Random::Random(std::optional<std::uint64_t> seed) : generator_(seed ? *seed : ClockTicks()) {}

}  // namespace engine
