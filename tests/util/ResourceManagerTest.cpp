/*
 * Checks loading by path from the engine's resource table. The fixture registers templates under
 * "Prefab/" and plain values under "Texts/" before each test, and the tests then read them back
 * through the static ResourceManager calls. Loading a template builds a new object under the
 * screen root, while a value is only looked up.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"
#include "util/ResourceManager.h"

namespace {

using Framework::Common::ResourceManager;

class ResourceManagerTest : public testing_support::HeadlessTest {
 protected:
  ResourceManagerTest() {
    auto& r = engine().resources();
    r.RegisterPrefab("Prefab/Label", {"Label", [](engine::HostObject& o) { o.AddComponent<engine::Text>("hi"); }});
    // With no builder a load still makes the object, but it holds no Text.
    r.RegisterPrefab("Prefab/Empty", {"Empty", nullptr});
    r.Register<std::string>("Texts/a", "first");
    r.Register<std::string>("Texts/more/b", "second");
    r.Register<int>("Texts/c", 3);
  }
};

TEST_F(ResourceManagerTest, LoadCopiesTheTemplateAndReturnsItsComponent) {
  engine::Text* label = ResourceManager::load<engine::Text>("Prefab/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "hi");
  EXPECT_EQ(label->host().name(), "Label");
  EXPECT_EQ(label->host().root(), &engine().screenRoot());
  EXPECT_NE(ResourceManager::load<engine::Text>("Prefab/Label"), label) << "each load is a new copy";
}

TEST_F(ResourceManagerTest, LoadGivesNothingForAMissingPathAValueOrAMissingComponent) {
  EXPECT_EQ(ResourceManager::load<engine::Text>("Prefab/Missing"), nullptr);
  EXPECT_EQ(ResourceManager::load<engine::Text>("Texts/a"), nullptr) << "a value is no template";
  // Must come before the "Prefab/Empty" load below, which does add an object.
  EXPECT_EQ(engine().screenRoot().childCount(), 0u) << "nothing was copied";
  EXPECT_EQ(ResourceManager::load<engine::Text>("Prefab/Empty"), nullptr);
  EXPECT_NE(engine().FindObject("Empty"), nullptr) << "the copy was made; it has no such component";
}

TEST_F(ResourceManagerTest, LoadAllListsEveryResourceOfTheTypeUnderThePathInOrder) {
  // Three entries lie under "Texts", but "Texts/c" holds an int and is left out. "Texts/more/b"
  // shows that deeper paths count too.
  const auto texts = ResourceManager::loadAll<std::string>("Texts");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(*texts[0], "first");
  EXPECT_EQ(*texts[1], "second");
  EXPECT_TRUE(ResourceManager::loadAll<std::string>("Prefab").empty());
  EXPECT_TRUE(ResourceManager::loadAll<double>("Texts").empty());
  EXPECT_TRUE(ResourceManager::loadAll<std::string>("Nowhere").empty());
}

}  // namespace
