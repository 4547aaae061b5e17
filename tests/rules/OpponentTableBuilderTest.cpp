#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <stdexcept>

#include "rules/OpponentTable.h"
#include "rules/SharedOpponentTable.h"

namespace {

using Builder = rules::OpponentTable::Builder;

// Steps `builder` to the end; the number of steps it took.
int StepsToBuild(Builder& builder) {
  int steps = 1;
  while (!builder.Step()) ++steps;
  return steps;
}

// However the work is cut, a walk resumed at each piece's end neither skips
// nor repeats a set or a triple: the smallest pieces, the default ones and
// one piece per part give the same table, the one the tests check against
// dealt-out hands.
TEST(OpponentTableBuilderTest, EveryCutGivesTheSameTable) {
  constexpr int kWhole = std::numeric_limits<int>::max();
  const struct {
    const char* name;
    Builder::Pieces pieces;
    int fewest_steps;
  } cuts[] = {
      {"one set or triple a step", {1, 1}, 22100 + 1755},
      {"the default pieces", {}, 1755 / 8},
      {"each part whole", {kWhole, std::numeric_limits<std::size_t>::max()}, 5},
  };
  for (const auto& cut : cuts) {
    Builder builder(cut.pieces);
    EXPECT_GE(StepsToBuild(builder), cut.fewest_steps) << cut.name;
    EXPECT_TRUE(builder.Step()) << cut.name << ": a built table stays built";
    const auto table = builder.Take();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(*table == rules_test::SharedOpponentTable()) << cut.name;
  }
}

TEST(OpponentTableBuilderTest, TheTableIsTakenOnceAndOnlyWhenWhole) {
  Builder builder;
  EXPECT_FALSE(builder.Step());
  EXPECT_THROW(builder.Take(), std::logic_error);
  StepsToBuild(builder);
  EXPECT_NE(builder.Take(), nullptr);
  EXPECT_THROW(builder.Take(), std::logic_error);
  EXPECT_THROW(Builder(Builder::Pieces{0, 8}), std::invalid_argument);
}

}  // namespace
