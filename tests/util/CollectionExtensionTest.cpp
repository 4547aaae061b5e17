/*
 * Checks helpers that add to lists, change and read dictionaries, and copy an array without one
 * element. The tests that need engine objects or the captured log use the HeadlessTest fixture,
 * while the plain container tests run without it. Much of the attention goes to edge input: null
 * containers, expired references, duplicates, absent keys and indices outside the array.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Api.h"
#include "support/HeadlessTest.h"
#include "util/CollectionExtension.h"

namespace {

class CollectionExtensionTest : public testing_support::HeadlessTest {};

TEST_F(CollectionExtensionTest, AddCheckNullTakesOnlyLiveObjects) {
  engine::HostObject& live = engine::CreateObject("Live");
  engine::HostObject& doomed = engine::CreateObject("Doomed");
  // Taken while the object is still alive. After the frame below the raw pointer dangles, so the
  // rest of the test refers to the object through this reference alone.
  engine::WeakRef<engine::HostObject> doomed_ref(&doomed);
  engine::HostObject::Destroy(&doomed);
  Frame();
  ASSERT_TRUE(doomed_ref.expired());

  std::vector<engine::HostObject*> list;
  CollectionExtension::AddCheckNull(list, &live);
  CollectionExtension::AddCheckNull(list, nullptr);
  // A list of raw pointers accepts a weak reference too, and an expired one adds nothing, just
  // like null.
  CollectionExtension::AddCheckNull(list, doomed_ref);
  EXPECT_EQ(list, (std::vector<engine::HostObject*>{&live}));

  std::vector<engine::WeakRef<engine::HostObject>> refs;
  CollectionExtension::AddCheckNull(refs, doomed_ref);
  CollectionExtension::AddCheckNull(refs, &live);
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(refs[0].get(), &live);
}

TEST(CollectionExtension, ListAdditions) {
  std::vector<int> list{1, 2};
  CollectionExtension::SetValue(&list, 2);
  // The type must be written out because nullptr gives the compiler nothing to deduce it from. A
  // null list is ignored.
  CollectionExtension::SetValue<std::vector<int>>(nullptr, 9);
  // SetValue appends even when the value is present, unlike AddCheckContaint below.
  EXPECT_EQ(list, (std::vector<int>{1, 2, 2}));

  std::vector<std::string> names{"a"};
  CollectionExtension::AddCheckContaint(names, "a");
  CollectionExtension::AddCheckContaint(names, "b");
  CollectionExtension::AddCheckContaint(names, "b");
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

// Runs the same checks on ordered and hashed maps, so both must behave alike.
template <class Dict>
void CheckDictionary() {
  Dict dict{{"one", 1}};
  CollectionExtension::ChangeValue(dict, "two", 2);
  CollectionExtension::ChangeValue(dict, "one", 10);
  // Two entries, not three: changing "one" overwrote its value, and changing the absent "two"
  // inserted it.
  EXPECT_EQ(dict.size(), 2u);
  EXPECT_EQ(CollectionExtension::GetValue(&dict, "one"), 10);
  EXPECT_EQ(CollectionExtension::GetValue(&dict, "two"), 2);
  // An absent key and a null dictionary both read as the default value of the mapped type.
  EXPECT_EQ(CollectionExtension::GetValue(&dict, "three"), 0);
  EXPECT_EQ(CollectionExtension::GetValue<Dict>(nullptr, "one"), 0);
}

TEST(CollectionExtension, DictionariesChangeAndReadWithDefaults) {
  CheckDictionary<std::map<std::string, int>>();
  CheckDictionary<std::unordered_map<std::string, int>>();
  std::map<int, std::string> names;
  EXPECT_EQ(CollectionExtension::GetValue(&names, 4), "");
}

TEST_F(CollectionExtensionTest, RemoveMakesAShorterCopyAndLogsIt) {
  struct Case {
    std::vector<std::string> array;
    int index;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {{"a", "b", "c"}, 0, {"b", "c"}},
      {{"a", "b", "c"}, 1, {"a", "c"}},
      {{"a", "b", "c"}, 2, {"a", "b"}},
      {{"only"}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Marks the log position so that Since returns just the lines of this case.
    const std::uint64_t before = log().written();
    // Old content in the result must vanish, not be appended to.
    std::vector<std::string> result{"stale"};
    CollectionExtension::Remove(c.array, c.index, result);
    EXPECT_EQ(result, c.expected);
    // Two lines are expected, the removed element and then the new length: index 1 of a, b, c logs
    // b and 2.
    EXPECT_EQ(log().Since(before),
              (std::vector<std::string>{"item need remove : " + c.array[static_cast<std::size_t>(c.index)],
                                        "array item : " + std::to_string(c.expected.size())}));
  }
}

TEST_F(CollectionExtensionTest, RemoveOutsideTheArrayThrowsAndKeepsTheResult) {
  // One below the first index, one past the last, and index 0 of an empty array, which has no
  // valid index at all.
  const std::vector<std::pair<std::vector<int>, int>> cases = {{{1, 2, 3}, -1}, {{1, 2, 3}, 3}, {{}, 0}};
  for (const auto& [array, index] : cases) {
    std::vector<int> result{42};
    EXPECT_THROW(CollectionExtension::Remove(array, index, result), std::out_of_range) << index;
    // The range check has to come before the result is cleared or filled, so a caller keeps its
    // old value on failure.
    EXPECT_EQ(result, (std::vector<int>{42}));
  }
  EXPECT_TRUE(log().lines().empty());
}

}  // namespace
