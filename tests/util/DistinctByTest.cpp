/*
 * Checks a lazy view that keeps the first element for each key, in source order. Collect walks a
 * view into a vector, and walking is what triggers the key function, so the tests can tell
 * building a view from reading it.
 */
#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "util/ZunlInqExtension.h"

namespace {

template <class Range>
auto Collect(Range&& range) {
  // The decay strips reference and const, so the vector owns copies that stay valid after a
  // temporary view is gone.
  std::vector<std::decay_t<decltype(*range.begin())>> out;
  for (const auto& element : range) out.push_back(element);
  return out;
}

TEST(DistinctBy, KeepsTheFirstOfEachKeyOnEveryEnumeration) {
  const std::vector<int> source{3, 1, 3, 2, 1};
  const auto distinct = ZunlInqExtension::DistinctBy(source, [](int x) { return x; });
  EXPECT_EQ(Collect(distinct), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Collect(distinct), (std::vector<int>{3, 1, 2})) << "a second walk starts afresh";

  // The lengths are 3, 4, 3, 5, 5 and 2, so "cat" falls to "pen" and "heart" to "tiles".
  const std::vector<std::string> words{"pen", "bell", "cat", "tiles", "heart", "up"};
  EXPECT_EQ(Collect(ZunlInqExtension::DistinctBy(words, [](const std::string& w) { return w.size(); })),
            (std::vector<std::string>{"pen", "bell", "tiles", "up"}));

  EXPECT_TRUE(Collect(ZunlInqExtension::DistinctBy(std::vector<int>{}, [](int x) { return x; })).empty());
  EXPECT_EQ(Collect(ZunlInqExtension::DistinctBy(std::vector<int>{5, 5, 5}, [](int x) { return x; })),
            (std::vector<int>{5})) << "a temporary source is kept by the result";
}

TEST(DistinctBy, ReadsNothingBeforeTheEnumerationStarts) {
  std::vector<int> source;
  int keys_computed = 0;
  const auto distinct = ZunlInqExtension::DistinctBy(source, [&keys_computed](int x) {
    ++keys_computed;
    return x % 3;
  });
  // Filled after the view was made: a named source is referred to, not copied. The keys are 1, 1,
  // 2, 2 and 0, which leaves 1, 2 and 3.
  source = {1, 4, 2, 5, 3};
  EXPECT_EQ(keys_computed, 0);
  EXPECT_EQ(Collect(distinct), (std::vector<int>{1, 2, 3}));
  // One key computation for each of the five elements, with no second look at a kept one.
  EXPECT_EQ(keys_computed, 5);
}

TEST(DistinctBy, ComposesWithStandardViews) {
  const std::vector<int> source{4, 8, 4, 6, 8, 1};
  auto above_one = ZunlInqExtension::DistinctBy(source | std::views::filter([](int x) { return x > 1; }),
                                              [](int x) { return x; });
  EXPECT_EQ(Collect(above_one), (std::vector<int>{4, 8, 6}));
}

}  // namespace
