/*
 * Checks shuffling from three sides: how a pass turns draws into swaps, how draws decide the
 * number of passes, and which order a seed gives a full deck. The tests of the first two feed in
 * draws written out here, so the expected results can be worked out by hand; the last goes through
 * ShuffleDeck, which is given only a seed. Integer lists mostly start as 0, 1, 2 and so on, so
 * that a value also tells where its element began.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "rules/Shuffle.h"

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

TEST(ShuffleTest, DrawsMoveTheElementsAsTheDescendingPassSays) {
  const auto highest = [](std::size_t n) { return n - 1; };
  const auto zero = [](std::size_t) { return std::size_t{0}; };
  struct Case {
    const char* name;
    int size;
    std::function<std::size_t(std::size_t)> pick;
    std::vector<int> expected;
    std::vector<std::size_t> asked;
  };
  // The mixed script traced, swapping place n - 1 with place k: from 0 1 2 3, n = 4 and k = 1 give
  // 0 3 2 1; n = 3 and k = 2 swap a place with itself; n = 2 and k = 0 give 3 0 2 1.
  const std::vector<Case> cases = {
      {"empty list draws nothing", 0, zero, {}, {}},
      {"one element draws nothing", 1, zero, {0}, {}},
      {"two elements, k = 0 swaps them", 2, zero, {1, 0}, {2}},
      {"two elements, k = 1 keeps them", 2, highest, {0, 1}, {2}},
      {"always the highest leaves the list", 5, highest, {0, 1, 2, 3, 4}, {5, 4, 3, 2}},
      {"always 0 sends the first to the end", 5, zero, {1, 2, 3, 4, 0}, {5, 4, 3, 2}},
      {"a mixed script", 4, [](std::size_t n) { return n == 4 ? std::size_t{1} : n == 3 ? 2 : 0; },
       {3, 0, 2, 1}, {4, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> list = Iota(c.size);
    ScriptedDraw draw{c.pick, {}};
    // The record is read back from draw afterwards, so Shuffle has to call this very object and
    // not a copy of it.
    std::vector<int>& result = rules::Shuffle(list, draw);
    EXPECT_EQ(&result, &list) << "the very list comes back";
    EXPECT_EQ(list, c.expected);
    EXPECT_EQ(draw.asked, c.asked);
  }
}

TEST(ShuffleTest, ADrawOutsideThePassIsRefused) {
  std::vector<int> list = Iota(3);
  // Valid draws run from 0 to n - 1, so n is the nearest one too high; the -1 below arrives as a
  // signed int and must be refused as well.
  EXPECT_THROW(rules::Shuffle(list, [](std::size_t n) { return n; }), std::out_of_range);
  EXPECT_THROW(rules::Shuffle(list, [](std::size_t) { return -1; }), std::out_of_range);
  // The order left behind by a refused draw is not fixed here; sorting compares the contents
  // alone.
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, Iota(3)) << "the elements are still all there";
}

TEST(ShuffleTest, ShufflesAnyRandomAccessListOfAnyElement) {
  std::array<const char*, 3> names{"a", "b", "c"};
  rules::Shuffle(names, [](std::size_t) { return std::size_t{0}; });
  EXPECT_EQ(names, (std::array<const char*, 3>{"b", "c", "a"}));

  std::deque<int> queue{1, 2, 3, 4};
  rules::Shuffle(queue, [](std::size_t n) { return n - 1; });
  EXPECT_EQ(queue, (std::deque<int>{1, 2, 3, 4}));
}

TEST(ShuffleTest, PassesFollowTheDraws) {
  struct Case {
    std::vector<int> draws;
    int passes;
    std::size_t drawn;
  };
  // Whether a second pass runs depends on the second draw alone.
  for (const Case& c : {Case{{1, 1}, 1, 2}, Case{{1, 2, 1}, 2, 3}, Case{{2, 2, 1}, 2, 3}, Case{{2, 2, 2}, 2, 3},
                        Case{{2, 1}, 1, 2}}) {
    std::size_t drawn = 0;
    int passes = 0;
    // at() throws once the script runs out, so a draw too many fails the test instead of reading
    // past the end.
    rules::ShufflePasses([&] { return c.draws.at(drawn++); }, [&] { ++passes; });
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(drawn, c.drawn);
  }
}

TEST(ShuffleTest, ADealIsAFunctionOfItsSeed) {
  // Worked out apart from this code, like the generator's own numbers.
  std::vector<int> deck = Iota(52);
  rules::ShuffleDeck(deck, 1);
  EXPECT_EQ(deck, (std::vector<int>{47, 20, 31, 35, 3,  25, 18, 13, 6,  41, 8,  7,  49, 21, 15, 39, 23, 2,
                                    24, 29, 22, 50, 27, 44, 51, 38, 0,  26, 40, 1,  4,  10, 43, 17, 33, 9,
                                    12, 32, 14, 42, 34, 46, 16, 48, 37, 19, 36, 5,  30, 11, 45, 28}));

  std::vector<int> again = Iota(52), other = Iota(52);
  rules::ShuffleDeck(again, 1);
  rules::ShuffleDeck(other, 2);
  EXPECT_EQ(again, deck);
  EXPECT_NE(other, deck);
  // Sorting back to 0 to 51 shows that no card was lost or doubled.
  std::sort(other.begin(), other.end());
  EXPECT_EQ(other, Iota(52));
}

}  // namespace
