/*
 * Builds an engine on the headless backend and moves it on by hand, so tests depend on the number
 * of frames and not on the clock. Advance and Tap both go through Frame.
 */
#include "support/HeadlessTest.h"

#include <cmath>

namespace testing_support {

HeadlessTest::HeadlessTest(std::uint64_t seed, std::unique_ptr<engine::IntStore> store) {
  engine::EngineOptions options;
  options.seed = seed;
  options.echo_log = false;
  if (!store) store = std::make_unique<engine::MemoryStore>();
  engine_ = std::make_unique<engine::Engine>(backend_, std::move(store), options);
}

HeadlessTest::~HeadlessTest() = default;

void HeadlessTest::TearDown() { engine_.reset(); }

void HeadlessTest::Frame() { engine_->Step(engine::HeadlessBackend::kFrame); }

void HeadlessTest::Advance(double seconds) {
  // Rounds to the nearest whole frame: 0.5 seconds is 30 frames, 0.01 is one and 0.005 is none.
  const auto frames = static_cast<long>(std::llround(seconds / engine::HeadlessBackend::kFrame));
  for (long i = 0; i < frames; ++i) Frame();
}

engine::HostObject& HeadlessTest::Find(const std::string& name) {
  engine::HostObject* object = engine_->FindObject(name);
  if (!object) throw std::runtime_error("no element named '" + name + "'");
  return *object;
}

void HeadlessTest::Tap(const std::string& name) {
  engine::HostObject& element = Find(name);
  // A hidden element is refused by name here, before any tap is queued.
  if (!element.activeInHierarchy()) throw std::runtime_error("element '" + name + "' is hidden");
  backend_.QueueTap(engine::ScreenCenter(element));
  Frame();
}

}  // namespace testing_support
