/*
 * Checks that shake settings are validated as they are set, and that a shake turns an object frame
 * by frame until its cycle ends, it is stopped or its object is destroyed. Time is stepped by
 * hand, and speed is the number of cycles per second, so each test knows how far into a cycle it
 * looks. The fixture reaches the shakes through ShakeSystem::Get.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Api.h"
#include "platform/shake/ShakeSystem.h"
#include "support/HeadlessTest.h"

namespace {

using engine::HostObject;
using engine::Vec3;
using shake::LoopType;
using shake::ShakeSettings;
using shake::ShakeSystem;

class ShakeTest : public testing_support::HeadlessTest {
 protected:
  ShakeSystem& shakes() { return ShakeSystem::Get(); }
  static ShakeSettings Settings(LoopType loop) {
    // Only z has an amount, so x and y must stay still. Speed is passed as an int, which is
    // accepted like a float.
    return ShakeSettings().Set("amount", Vec3{0, 0, 5}).Set("speed", 3).Set("looptype", loop);
  }
};

TEST(ShakeSettingsTest, ReadsKnownSettingsAndRefusesTheRest) {
  ShakeSettings s;
  EXPECT_EQ(s.speed(), 1.0f);
  EXPECT_EQ(s.loopType(), LoopType::None);
  s.Set("amount", Vec3{1, 2, 3}).Set("speed", 3).Set("looptype", LoopType::PingPong);
  EXPECT_EQ(s.amount(), (Vec3{1, 2, 3}));
  EXPECT_EQ(s.speed(), 3.0f);
  EXPECT_EQ(s.loopType(), LoopType::PingPong);
  s.Set("speed", 0.5f);
  EXPECT_EQ(s.speed(), 0.5f);

  struct Bad {
    std::string name;
    ShakeSettings::Value value;
  };
  // Covers values of the wrong type, speeds that are zero, negative or not a number, an infinite
  // amount, and a name that is no setting.
  const Bad bad[] = {{"amount", 3},        {"speed", 0},         {"speed", -2.0f},
                     {"speed", Vec3{}},    {"speed", std::nanf("")}, {"looptype", 1},
                     {"amount", Vec3{0, 0, INFINITY}}, {"time", 1.0f}};
  for (const Bad& b : bad) {
    try {
      s.Set(b.name, b.value);
      ADD_FAILURE() << b.name << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + b.name + "\""), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(s.speed(), 0.5f) << "a refused setting changes nothing";
}

TEST_F(ShakeTest, LoopSwingsAboutTheStartWithinTheAmountWithoutEnd) {
  HostObject& gift = engine().CreateObject("gift");
  gift.SetLocalEulerAngles({0, 0, 10});
  shakes().ShakeRotation(gift, Settings(LoopType::Loop));
  // From a start of 10 with an amount of 5 the swing must stay within 5..15. The closer limits of
  // 12 and 9.5 prove that it really moves to both sides.
  float lowest = 10;
  float highest = 10;
  // At 60 frames per second and speed 3 a cycle takes 20 frames, so frame 120 falls on the end of
  // the sixth cycle, back at the start angle.
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    const Vec3 r = gift.localEulerAngles();
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    lowest = std::min(lowest, r.z);
    highest = std::max(highest, r.z);
  }
  EXPECT_GT(highest, 12.0f);
  EXPECT_LT(lowest, 9.5f);
  EXPECT_LE(highest, 15.0f);
  EXPECT_GE(lowest, 5.0f);
  EXPECT_NEAR(gift.localEulerAngles().z, 10, 1e-3) << "two seconds are six whole cycles at speed 3";
  EXPECT_TRUE(shakes().IsShaking(gift));
}

TEST_F(ShakeTest, StopLeavesTheRotationWhereTheShakeLeftIt) {
  HostObject& gift = engine().CreateObject("gift");
  shakes().Stop(gift);  // not shaking: nothing happens
  EXPECT_FALSE(shakes().IsShaking(gift));
  EXPECT_EQ(gift.localEulerAngles(), (Vec3{}));

  shakes().ShakeRotation(gift, Settings(LoopType::Loop));
  // 0.05 s at speed 3 is 0.15 of a cycle, a point where the object is turned away from its start.
  Advance(0.05);
  const Vec3 left_at = gift.localEulerAngles();
  EXPECT_NE(left_at.z, 0);
  shakes().Stop(gift);
  EXPECT_FALSE(shakes().IsShaking(gift));
  Advance(0.5);
  EXPECT_EQ(gift.localEulerAngles(), left_at);
}

TEST_F(ShakeTest, OneCycleWithoutLoopEndsAtTheStart) {
  HostObject& gift = engine().CreateObject("gift");
  // The later Set replaces speed 3 by 2, so the one cycle lasts 0.5 s: it is halfway after the
  // first advance and over after the second.
  shakes().ShakeRotation(gift, Settings(LoopType::None).Set("speed", 2));
  Advance(0.25);
  EXPECT_NE(gift.localEulerAngles().z, 0);
  Advance(0.25);
  EXPECT_FALSE(shakes().IsShaking(gift));
  EXPECT_EQ(gift.localEulerAngles(), (Vec3{}));
}

TEST_F(ShakeTest, PingPongPlaysTheCycleBackwards) {
  HostObject& gift = engine().CreateObject("gift");
  // With the default speed of 1 the forward cycle fills the first second and the backward one the
  // next. At 1.75 s the backward cycle is where the forward one was at 0.25 s.
  shakes().ShakeRotation(gift, ShakeSettings().Set("amount", Vec3{0, 0, 5}).Set("looptype", LoopType::PingPong));
  Advance(0.25);
  const float forward = gift.localEulerAngles().z;
  Advance(1.5);  // 1.75 s: a quarter before the end of the backward cycle
  EXPECT_NEAR(gift.localEulerAngles().z, forward, 1e-3);
  EXPECT_TRUE(shakes().IsShaking(gift));
}

TEST_F(ShakeTest, ShakeDiesWithItsObject) {
  HostObject& gift = engine().CreateObject("gift");
  shakes().ShakeRotation(gift, Settings(LoopType::Loop));
  Advance(0.1);
  HostObject::Destroy(&gift);
  Advance(0.5);  // would write into freed memory if the shake outlived it
  EXPECT_EQ(engine().FindObject("gift"), nullptr);
}

}  // namespace
