#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <numeric>
#include <vector>

#include "support/HeadlessTest.h"
#include "util/CollectionExtension.h"
#include "util/Helper.h"

namespace {

// The shuffle's passes themselves are the rules' (tests/rules/ShuffleTest);
// here, where its generator comes from.

std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

TEST(ShuffleTest, WithoutAnEngineTwoShufflesInARowDiffer) {
  // Each call seeds its own generator from the helpers' random source: even
  // back to back, two deals of 52 cards coincide only by a 1 in 52! chance.
  std::vector<int> first = Iota(52);
  std::vector<int> second = Iota(52);
  std::vector<int>& result = Helper::Shuffle(first);
  EXPECT_EQ(&result, &first) << "the very list comes back";
  CollectionExtension::Shuffle(second);
  EXPECT_NE(first, second);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Iota(52));

  std::deque<int> queue{1, 2, 3, 4};
  Helper::Shuffle(queue);
  std::sort(queue.begin(), queue.end());
  EXPECT_EQ(queue, (std::deque<int>{1, 2, 3, 4}));
}

// With a running engine the shuffles follow the engine's seed.
std::vector<std::vector<int>> ShufflesUnderSeed(std::uint64_t seed) {
  engine::HeadlessBackend backend;
  engine::EngineOptions options;
  options.seed = seed;
  options.echo_log = false;
  engine::Engine running(backend, std::make_unique<engine::MemoryStore>(), options);
  std::vector<std::vector<int>> deals;
  for (int i = 0; i < 3; ++i) {
    std::vector<int> deck = Iota(52);
    deals.push_back(Helper::Shuffle(deck));
  }
  return deals;
}

TEST(ShuffleTest, AnEngineSeedMakesEveryShuffleReproducible) {
  const auto first = ShufflesUnderSeed(11);
  EXPECT_EQ(first, ShufflesUnderSeed(11));
  EXPECT_NE(first, ShufflesUnderSeed(12));
  EXPECT_NE(first[0], first[1]) << "each shuffle draws a new seed";
}

}  // namespace
