/*
 * Checks the time at which the engine's frame systems next need a frame, and the same answer from
 * a queue of delayed events. An empty answer means no frame is needed, and a time at or before the
 * engine's clock means frames are needed now. The fixture's tests start motion through the tween
 * and shake systems, advance the clock and read the engine; the queue is tested alone, on times
 * passed in by hand.
 */
#include <gtest/gtest.h>

#include "platform/adnetworks/DelayedEvents.h"
#include "platform/shake/ShakeSystem.h"
#include "platform/tween/TweenSystem.h"
#include "support/HeadlessTest.h"

namespace {

// A backend that sleeps while nothing moves asks the frame systems when
// they next need a frame.
class FrameSystemDueTest : public testing_support::HeadlessTest {};

TEST_F(FrameSystemDueTest, TweensNeedEveryFrameFromTheirBeginningUntilTheyEnd) {
  EXPECT_FALSE(engine().FrameSystemsDue()) << "no systems yet";
  auto& object = engine().CreateObject("button");
  // Read before Frame() moves the clock, because the delays count from here.
  const double started = engine().time();
  tween::TweenSystem::Get().Scale(object, {2, 2, 2}, 0.5f).SetDelay(0.25f);
  tween::TweenSystem::Get().Scale(object, {3, 3, 3}, 0.5f).SetDelay(0.5f);
  shake::ShakeSystem::Get();
  Frame();
  ASSERT_TRUE(engine().FrameSystemsDue()) << "waiting out its delay";
  EXPECT_NEAR(*engine().FrameSystemsDue(), started + 0.25, 1e-9) << "the first delay's end: nothing moves before it";
  // The first tween is now past its 0.25 delay while the second still waits for 0.5, so the one
  // under way must win over the later start.
  Advance(0.3);
  ASSERT_TRUE(engine().FrameSystemsDue());
  EXPECT_LE(*engine().FrameSystemsDue(), engine().time()) << "under way";
  // The second tween ends 0.5 + 0.5 = 1.0 after the start; 0.3 + 0.9 and the first frame go past
  // that.
  Advance(0.9);
  EXPECT_FALSE(engine().FrameSystemsDue());
  tween::TweenSystem::Get().Scale(object, {1, 1, 1}, 0.5f).SetLoopPingPong();
  Advance(5);
  EXPECT_TRUE(engine().FrameSystemsDue()) << "an endless loop never rests";
  engine::HostObject::Destroy(&object);
  Advance(0.1);
  EXPECT_FALSE(engine().FrameSystemsDue()) << "its host is gone";
}

// Endless decoration (a ping-pong, a looping shake) needs every frame, but
// is left out of what needs them besides it, and what it changes is counted
// as ambient; a tween or a shake that ends is neither.
TEST_F(FrameSystemDueTest, EndlessMotionIsAmbient) {
  auto& pulse = engine().CreateObject("pulse");
  auto& shaken = engine().CreateObject("shaken");
  tween::TweenSystem::Get().Scale(pulse, {2, 2, 2}, 0.5f).SetLoopPingPong();
  shake::ShakeSystem::Get().ShakeRotation(
      shaken, shake::ShakeSettings().Set("amount", engine::Vec3{0, 0, 5}).Set("looptype", shake::LoopType::Loop));
  Frame();
  // Taken after a first frame, so changes from setting the objects up stay out of the differences
  // below.
  std::uint64_t changes = engine().changeCount(), ambient = engine().ambientChangeCount();
  Advance(2);
  ASSERT_TRUE(engine().FrameSystemsDue());
  EXPECT_LE(*engine().FrameSystemsDue(), engine().time());
  EXPECT_FALSE(engine().FrameSystemsDueBesidesAmbient());
  EXPECT_GT(engine().ambientChangeCount(), ambient);
  // Equal growth means that every change made in these two seconds was counted as ambient.
  EXPECT_EQ(engine().changeCount() - changes, engine().ambientChangeCount() - ambient);

  auto& once = engine().CreateObject("once");
  tween::TweenSystem::Get().Scale(once, {2, 2, 2}, 0.5f);
  shake::ShakeSystem::Get().ShakeRotation(once, shake::ShakeSettings());
  Frame();
  changes = engine().changeCount(), ambient = engine().ambientChangeCount();
  Frame();
  ASSERT_TRUE(engine().FrameSystemsDueBesidesAmbient());
  EXPECT_LE(*engine().FrameSystemsDueBesidesAmbient(), engine().time());
  // The endless pair still runs and adds to both counters, so only a strictly larger total shows
  // the ending motion counted apart.
  EXPECT_GT(engine().changeCount() - changes, engine().ambientChangeCount() - ambient);
  Advance(1);
  EXPECT_FALSE(engine().FrameSystemsDueBesidesAmbient()) << "both ended";
}

TEST(DelayedEventsTest, NextDueIsTheEarliestLiveEvent) {
  adnetworks::DelayedEvents events;
  EXPECT_FALSE(events.nextDue());
  auto kept = std::make_shared<const int>(0);
  auto gone = std::make_shared<const int>(0);
  // The later event goes in first, so the answer can't simply follow the order of insertion.
  events.Schedule(3.0, kept, [] {});
  events.Schedule(1.0, gone, [] {});
  EXPECT_EQ(events.nextDue(), 1.0);
  gone.reset();
  EXPECT_EQ(events.nextDue(), 3.0) << "an event whose object is gone never runs";
  // An event due exactly at the given time is run and leaves the queue.
  events.RunDue(3.0);
  EXPECT_FALSE(events.nextDue());
}

}  // namespace
