#include <gtest/gtest.h>

#include "platform/shake/ShakeSystem.h"
#include "platform/tween/TweenSystem.h"
#include "support/HeadlessTest.h"

namespace {

// A backend that sleeps while nothing moves asks the frame systems whether
// they need frames; a delayed tween needs them while it waits.
class FrameSystemBusyTest : public testing_support::HeadlessTest {};

TEST_F(FrameSystemBusyTest, TweensKeepTheEngineBusyUntilTheyEnd) {
  EXPECT_FALSE(engine().FrameSystemsBusy()) << "no systems yet";
  auto& object = engine().CreateObject("button");
  tween::TweenSystem::Get().Scale(object, {2, 2, 2}, 0.5f).SetDelay(0.25f);
  shake::ShakeSystem::Get();
  Frame();
  EXPECT_TRUE(engine().FrameSystemsBusy()) << "waiting out its delay";
  Advance(0.9);
  EXPECT_FALSE(engine().FrameSystemsBusy());
  tween::TweenSystem::Get().Scale(object, {1, 1, 1}, 0.5f).SetLoopPingPong();
  Advance(5);
  EXPECT_TRUE(engine().FrameSystemsBusy()) << "an endless loop never rests";
  engine::HostObject::Destroy(&object);
  Advance(0.1);
  EXPECT_FALSE(engine().FrameSystemsBusy()) << "its host is gone";
}

}  // namespace
