#include "util/PlatformServices.h"

#include <iostream>

#include "platform/engine/Engine.h"

void PlatformServices::Log(std::string_view line) {
  if (engine::Engine::HasCurrent()) {
    engine::Engine::Current().log().Write(line);
    return;
  }
  std::cerr << line << '\n';
}

engine::Random& PlatformServices::Random() {
  if (engine::Engine::HasCurrent()) return engine::Engine::Current().random();
  static engine::Random own;
  return own;
}
