#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

#include "support/HeadlessTest.h"
#include "util/CollectionExtension.h"
#include "util/Helper.h"
#include "util/ShuffleRandom.h"

namespace {

std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

// A generator that plays back fixed draws and records the n of each pass.
struct ScriptedDraw {
  std::function<std::size_t(std::size_t)> pick;
  std::vector<std::size_t> asked;
  std::size_t operator()(std::size_t n) {
    asked.push_back(n);
    return pick(n);
  }
};

struct DrawCase {
  const char* name;
  int size;
  std::function<std::size_t(std::size_t)> pick;
  std::vector<int> expected;
  std::vector<std::size_t> asked;
};

TEST(ShuffleTest, DrawsMoveTheElementsAsTheDescendingPassSays) {
  const auto highest = [](std::size_t n) { return n - 1; };
  const auto zero = [](std::size_t) { return std::size_t{0}; };
  const std::vector<DrawCase> cases = {
      {"empty list draws nothing", 0, zero, {}, {}},
      {"one element draws nothing", 1, zero, {0}, {}},
      {"two elements, k = 0 swaps them", 2, zero, {1, 0}, {2}},
      {"two elements, k = 1 keeps them", 2, highest, {0, 1}, {2}},
      {"always the highest leaves the list", 5, highest, {0, 1, 2, 3, 4}, {5, 4, 3, 2}},
      {"always 0 sends the first to the end", 5, zero, {1, 2, 3, 4, 0}, {5, 4, 3, 2}},
      {"a mixed script", 4, [](std::size_t n) { return n == 4 ? std::size_t{1} : n == 3 ? 2 : 0; },
       {3, 0, 2, 1}, {4, 3, 2}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> list = Iota(c.size);
    ScriptedDraw draw{c.pick, {}};
    std::vector<int>& result = Helper::Shuffle(list, draw);
    EXPECT_EQ(&result, &list) << "the very list comes back";
    EXPECT_EQ(list, c.expected);
    EXPECT_EQ(draw.asked, c.asked);
  }
}

TEST(ShuffleTest, ADrawOutsideThePassIsRefused) {
  std::vector<int> list = Iota(3);
  EXPECT_THROW(Helper::Shuffle(list, [](std::size_t n) { return n; }), std::out_of_range);
  EXPECT_THROW(Helper::Shuffle(list, [](std::size_t) { return -1; }), std::out_of_range);
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, Iota(3)) << "the elements are still all there";
}

TEST(ShuffleTest, ShufflesAnyRandomAccessListOfAnyElement) {
  std::array<const char*, 3> names{"a", "b", "c"};
  Helper::Shuffle(names, [](std::size_t) { return std::size_t{0}; });
  EXPECT_EQ(names, (std::array<const char*, 3>{"b", "c", "a"}));

  std::deque<int> queue{1, 2, 3, 4};
  Helper::Shuffle(queue);
  std::sort(queue.begin(), queue.end());
  EXPECT_EQ(queue, (std::deque<int>{1, 2, 3, 4}));
}

TEST(ShuffleTest, WithoutAnEngineTwoShufflesInARowDiffer) {
  // Seeded per call from a fine clock and a counter: even back to back, two
  // deals of 52 cards coincide only by a 1 in 52! chance.
  std::vector<int> first = Iota(52);
  std::vector<int> second = Iota(52);
  Helper::Shuffle(first);
  CollectionExtension::Shuffle(second);
  EXPECT_NE(first, second);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Iota(52));
}

TEST(ShuffleTest, ShuffleRandomRepeatsWithItsSeedAndStaysInRange) {
  ShuffleRandom a(7);
  ShuffleRandom b(7);
  std::set<std::size_t> seen;
  for (int i = 0; i < 300; ++i) {
    const std::size_t k = a(3);
    EXPECT_EQ(k, b(3));
    ASSERT_LT(k, 3u);
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(a(1), 0u);
  EXPECT_THROW(a(0), std::invalid_argument);
}

// With a running engine the deals follow the engine's seed.
std::vector<std::vector<int>> DealsUnderSeed(std::uint64_t seed) {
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

TEST(ShuffleTest, AnEngineSeedMakesEveryDealReproducible) {
  const auto first = DealsUnderSeed(11);
  EXPECT_EQ(first, DealsUnderSeed(11));
  EXPECT_NE(first, DealsUnderSeed(12));
  EXPECT_NE(first[0], first[1]) << "each deal draws a new seed";
}

}  // namespace
