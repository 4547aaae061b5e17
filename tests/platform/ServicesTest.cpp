/*
 * Checks engine-wide services: random numbers, registered templates and values, and requests to
 * the application. The random test compares the engine's draws with a separate generator seeded
 * with 1, so the fixture's engine has to start from that seed with nothing drawn beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Api.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"

namespace {

class ServicesTest : public testing_support::HeadlessTest {};

TEST_F(ServicesTest, RandomRangeExcludesTheUpperEndAndRepeatsWithTheSeed) {
  std::set<int> seen;
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) {
    const int r = engine::RandomRange(1, 3);
    seen.insert(r);
    first.push_back(r);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  // Equal ends would leave no number to pick once the upper one is excluded; the result is then
  // the lower end.
  EXPECT_EQ(engine::RandomRange(5, 5), 5);

  engine::Random again(1);
  std::vector<int> second;
  for (int i = 0; i < 200; ++i) second.push_back(again.Range(1, 3));
  EXPECT_EQ(first, second);
  // Two calls in a row must differ, so asking for a seed also moves the generator on.
  EXPECT_NE(again.NextSeed(), again.NextSeed());
}

TEST_F(ServicesTest, PrefabsAreCopiedWithTheTemplateName) {
  auto& resources = engine().resources();
  resources.RegisterPrefab("Prefab/Label", {"Label", [](engine::HostObject& o) {
                                              o.AddComponent<engine::Text>("hello");
                                            }});
  resources.Register<int>("Numbers/one", 1);
  resources.Register<int>("Numbers/two", 2);
  // The name begins with the letters of "Numbers" but lies in another folder, so LoadAll must
  // match whole path parts; a bare prefix match would return three values.
  resources.Register<int>("NumbersElsewhere/three", 3);

  engine::HostObject* copy = resources.Instantiate("Prefab/Label");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Label");
  EXPECT_EQ(copy->GetComponent<engine::Text>()->text(), "hello");
  EXPECT_EQ(resources.Instantiate("Prefab/Missing"), nullptr);
  EXPECT_EQ(resources.Instantiate("Numbers/one"), nullptr) << "a value is no template";

  auto numbers = resources.LoadAll<int>("Numbers");
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(*numbers[0] + *numbers[1], 3);
  // The path holds values, but of type int; LoadAll leaves out what is not of the type asked for.
  EXPECT_TRUE(resources.LoadAll<std::string>("Numbers").empty());
}

TEST_F(ServicesTest, ApplicationRecordsUrlsAndQuit) {
  engine::OpenURL("market://details?id=x");
  const auto& urls = engine().openedUrls();
  EXPECT_EQ(std::vector<std::string>(urls.begin(), urls.end()), std::vector<std::string>{"market://details?id=x"});
  EXPECT_FALSE(engine().quitRequested());
  engine::QuitApp();
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_TRUE(engine::BackKeyPlatform());
}

}  // namespace
