/*
 * Hands out the running engine's generator, or a static one created on first need.
 */
#include "util/PlatformServices.h"

#include "platform/engine/Engine.h"

engine::Random& PlatformServices::Random() {
  if (engine::Engine::HasCurrent()) return engine::Engine::Current().random();
  static engine::Random own;
  return own;
}
