#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "rules/SeededRandom.h"

namespace {

using rules::SeededRandom;

// The expected numbers were worked out by a separate implementation of
// SplitMix64 and xoshiro256**, itself checked against the authors' published
// outputs. Any standard library must give these.
TEST(SeededRandomTest, ASeedGivesTheSameNumbersEverywhere) {
  struct Case {
    std::uint64_t seed;
    std::array<std::uint64_t, 3> first;
  };
  for (const Case& c : {Case{0, {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0}},
                        Case{1, {0xb3f2af6d0fc710c5, 0x853b559647364cea, 0x92f89756082a4514}},
                        Case{7, {0xb358faf74ef9765a, 0x475c3d964f482cd2, 0xd6f1d349952c7996}}}) {
    SeededRandom random(c.seed);
    for (std::uint64_t expected : c.first) EXPECT_EQ(random.Next(), expected) << "seed " << c.seed;
  }

  SeededRandom below(1);
  std::vector<std::uint64_t> draws;
  for (int i = 0; i < 20; ++i) draws.push_back(below.Below(3));
  EXPECT_EQ(draws, (std::vector<std::uint64_t>{1, 1, 2, 2, 2, 1, 2, 0, 1, 1, 1, 1, 0, 2, 0, 1, 2, 2, 1, 1}));

  SeededRandom range(42);
  std::vector<int> ranged;
  for (int i = 0; i < 10; ++i) ranged.push_back(range.Range(-5, 5));
  EXPECT_EQ(ranged, (std::vector<int>{-3, -3, 4, -2, 1, -1, -1, 2, 3, 0}));
}

TEST(SeededRandomTest, BoundedDrawsStayInTheirRangeAndCoverIt) {
  SeededRandom random(2026);
  std::array<int, 7> counts{};
  for (int i = 0; i < 70'000; ++i) ++counts.at(random.Below(7));
  for (int count : counts) EXPECT_NEAR(count, 10'000, 400);

  // Just above 2^63 nearly half of all 64-bit values are surplus: each must
  // be drawn again, never folded onto the low results.
  const std::uint64_t big = (std::uint64_t{1} << 63) + 1;
  for (int i = 0; i < 1000; ++i) ASSERT_LT(random.Below(big), big);

  EXPECT_EQ(random.Below(1), 0u);
  EXPECT_THROW(random.Below(0), std::invalid_argument);
  EXPECT_EQ(random.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
  const int wide = random.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(SeededRandomTest, AnEmptyRangeGivesItsStartAndDrawsNothing) {
  SeededRandom a(5), b(5);
  EXPECT_EQ(a.Range(4, 4), 4);
  EXPECT_EQ(a.Range(9, 2), 9);
  EXPECT_EQ(a.Next(), b.Next()) << "no number was used up";
}

}  // namespace
