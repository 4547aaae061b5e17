/*
 * Checks point grids built from ranges or arrays, and points on a circle found from x values. Bad
 * input is handled in two ways: bounds in the wrong order log an error and leave no grid, while
 * values that would make a walk endless throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "support/HeadlessTest.h"
#include "util/Probability.h"

namespace {

using engine::Vec3;
using Points = std::vector<Vec3>;

class ProbabilityTest : public testing_support::HeadlessTest {};

TEST_F(ProbabilityTest, GridsFromRangesAndFromArrays) {
  struct Case {
    const char* name;
    Probability grid;
    Points expected;
  };
  // Ranges advance by 0.5 and include the value that reaches or passes the end, so 0 to 1.2 gives
  // 0, 0.5, 1 and 1.5. The x values form the outer loop.
  const std::vector<Case> cases = {
      {"the four-float range steps by 0.5", Probability(0, 1, 0, 0.5f),
       {{0, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0}, {0.5f, 0.5f, 0}, {1, 0, 0}, {1, 0.5f, 0}}},
      {"a range ends after the first value not below its end", Probability(0, 1.2f, 2, 2),
       {{0, 2, 0}, {0.5f, 2, 0}, {1, 2, 0}, {1.5f, 2, 0}}},
      {"two arrays, x outer and y inner", Probability({3, 1}, {7, 8}), {{3, 7, 0}, {3, 8, 0}, {1, 7, 0}, {1, 8, 0}}},
      {"an empty array makes an empty grid", Probability({}, {1}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty grid still has a value; an absent one means that no grid was made.
    ASSERT_TRUE(c.grid.position_Collections.has_value());
    EXPECT_EQ(*c.grid.position_Collections, c.expected);
  }
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(ProbabilityTest, NoGridWithoutBoundsInOrder) {
  EXPECT_FALSE(Probability().position_Collections.has_value());

  // Must match the logged text letter for letter, spelling included.
  const char* error = "can not convert . becuase your value p1 is bigger p2 . please check again !";
  EXPECT_FALSE(Probability(1, 0, 0, 1).position_Collections.has_value());
  EXPECT_EQ(log().lines(), (std::vector<std::string>{error}));
  EXPECT_FALSE(Probability(0, 1, 3, 2).position_Collections.has_value());
  EXPECT_EQ(log().lines().size(), 2u);

  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_THROW(Probability(0, inf, 0, 1), std::invalid_argument) << "an endless range";
  // NaN compares false with everything, so a check for reversed bounds alone would not catch it.
  EXPECT_THROW(Probability(0, 1, std::nanf(""), 1), std::invalid_argument);
}

// Each x gives two points, y and -y, even where both are 0. With centre y -5 and radius 3 the
// upper point is at -2, which folds to 2 and makes the pair 2 and -2.
TEST(Probability, PositionsOnACircleWalkDownFromTheLastX) {
  EXPECT_EQ(Probability::GetPositionOnCircle({0, 0}, 1, {-1, 0, 1}, 1),
            (Points{{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {-1, 0, 0}}));
  // The y is folded to its absolute value before the pair is made.
  EXPECT_EQ(Probability::GetPositionOnCircle({0, -5}, 3, {0, 0}, 1), (Points{{0, 2, 0}, {0, -2, 0}}));
  EXPECT_TRUE(Probability::GetPositionOnCircle({0, 0}, 1, {}, 1).empty());
  EXPECT_TRUE(Probability::GetPositionOnCircle({0, 0}, 1, {1, 0}, 1).empty()) << "first above last";

  // At x 2 with radius 1 the root is taken of 1 - 4, so y is NaN; the pair is still returned.
  const Points outside = Probability::GetPositionOnCircle({0, 0}, 1, {2, 2}, 1);
  ASSERT_EQ(outside.size(), 2u);
  EXPECT_TRUE(std::isnan(outside[0].y));
}

// Near 1e8 neighbouring floats are 8 apart, so subtracting 1 changes nothing. The walk must still
// stop after its single pair.
TEST(Probability, ACircleWalkAlwaysEnds) {
  for (const float between : {0.0f, -1.0f, std::nanf("")}) {
    EXPECT_THROW(Probability::GetPositionOnCircle({0, 0}, 1, {-1, 1}, between), std::invalid_argument) << between;
  }
  // A step below the float spacing of x: subtracting it would leave x where
  // it was.
  EXPECT_EQ(Probability::GetPositionOnCircle({1e8f, 0}, 1, {1e8f, 1e8f}, 1).size(), 2u);
}

}  // namespace
