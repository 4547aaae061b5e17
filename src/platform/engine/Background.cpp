#include "platform/engine/Background.h"

#include <deque>

namespace engine {
namespace {

// Touched by the main thread only: in the page there is no other.
std::deque<std::function<void()>>& Waiting() {
  static std::deque<std::function<void()>> waiting;
  return waiting;
}

}  // namespace

bool Background::Threaded() {
#if defined(__EMSCRIPTEN__)
  return false;
#else
  return true;
#endif
}

void Background::Queue(std::function<void()> piece) { Waiting().push_back(std::move(piece)); }

bool Background::RunNext() {
  if (Waiting().empty()) return false;
  std::function<void()> piece = std::move(Waiting().front());
  Waiting().pop_front();
  piece();
  return true;
}

}  // namespace engine
