#include "platform/engine/Background.h"

#include <deque>

namespace engine {
namespace {

// Touched by the main thread only: in the page there is no other.
std::deque<std::function<bool()>>& Waiting() {
  static std::deque<std::function<bool()>> waiting;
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

void Background::Queue(std::function<bool()> piece) { Waiting().push_back(std::move(piece)); }

bool Background::Pending() { return !Waiting().empty(); }

bool Background::RunNext() {
  if (Waiting().empty()) return false;
  // Work started by this piece goes behind it, and the work stays first
  // until its last piece has run: what was asked first is ready first.
  if (Waiting().front()()) Waiting().pop_front();
  return true;
}

}  // namespace engine
