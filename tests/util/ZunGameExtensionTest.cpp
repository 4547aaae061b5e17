/*
 * Checks the position helpers on a child whose parent is moved, scaled and turned. SetPosition
 * picks its space by its arguments: three numbers or a Vec3 set the world position, two numbers or
 * a Vec2 the anchored one. With a plain parent, a mix-up of the two could go unnoticed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Api.h"
#include "support/HeadlessTest.h"
#include "util/ZunGameExtension.h"

namespace {

using engine::HostObject;
using engine::Vec2;
using engine::Vec3;
using Ext = util::ZunGameExtension;

class ZunGameExtensionTest : public testing_support::HeadlessTest {
 protected:
  // A child of a moved, scaled and turned parent, so that world, local and
  // anchored positions all differ.
  HostObject& Child() {
    HostObject& parent = engine().CreateObject("parent");
    parent.SetAnchoredPosition({123.4f, -56.7f});
    parent.SetLocalScale({1.5f, 0.8f, 1});
    parent.SetLocalEulerAngles({0, 0, 30});
    HostObject& child = parent.CreateChild("child");
    child.SetAnchoredPosition({10.1f, 20.3f});
    return child;
  }
};

TEST_F(ZunGameExtensionTest, ThreeNumbersSetTheWorldPositionTwoTheAnchoredOne) {
  HostObject& child = Child();
  Ext::SetPosition(child, 400, 300, 2);
  // World positions pass through the parent's 30 degree turn and uneven scale, so float rounding
  // needs a tolerance. Anchored values below are stored as given and compare exactly.
  EXPECT_NEAR(Ext::GetPosition(child).x, 400, 1e-3);
  EXPECT_NEAR(Ext::GetPosition(child).y, 300, 1e-3);
  EXPECT_NEAR(Ext::GetPosition(child).z, 2, 1e-6);
  Ext::SetPosition(child, Vec3{-20, 10, 0});
  EXPECT_NEAR(Ext::GetPosition(child).x, -20, 1e-3);
  EXPECT_NEAR(Ext::GetPosition(child).y, 10, 1e-3);

  Ext::SetPosition(child, 7, -8);
  EXPECT_EQ(Ext::GetAnchoredPosition(child), (Vec2{7, -8}));
  Ext::SetPosition(child, Vec2{1.5f, 2.5f});
  EXPECT_EQ(Ext::GetAnchoredPosition(child), (Vec2{1.5f, 2.5f}));
}

TEST_F(ZunGameExtensionTest, SetPositionZKeepsTheWorldXAndYExactly) {
  HostObject& child = Child();
  const Vec3 before = Ext::GetPosition(child);
  Ext::SetPositionZ(child, -4.5f);
  const Vec3 after = Ext::GetPosition(child);
  // Exact on purpose: sending x and y through the parent's transform and back could shift them
  // slightly on each call.
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.z, -4.5f);
}

}  // namespace
