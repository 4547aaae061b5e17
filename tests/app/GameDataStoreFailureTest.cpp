/*
 * Puts GameData on a store that answers reads and throws on writes, then checks that AddMoney lets
 * no exception out, logs the failure and leaves the money readable.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// A store whose disk is full: reads work, writes fail.
class FullDiskStore final : public engine::IntStore {
 public:
  // 5000 differs from the 1000 of a fresh install, so the check on the money also shows that it
  // came from this store and not from a default.
  int GetInt(const std::string& key, int default_value) const override { return key == "Money" ? 5000 : default_value; }
  void SetInt(const std::string& key, int) override {
    throw std::runtime_error("cannot save '" + key + "': database or disk is full");
  }
  int AddInt(const std::string& key, std::int64_t, int, int, int) override {
    throw std::runtime_error("cannot save '" + key + "': database or disk is full");
  }
  bool HasKey(const std::string& key) const override { return key == "Money"; }
  std::map<std::string, int> All() const override { return {{"Money", 5000}}; }
};

TEST(GameDataStoreFailureTest, AWriteTheStoreCannotKeepIsLoggedAndTheGameGoesOn) {
  engine::HeadlessBackend backend;
  engine::EngineOptions options;
  options.echo_log = false;
  engine::Engine engine(backend, std::make_unique<FullDiskStore>(), options);
  app::GameData& data = app::GameData::Instane();
  EXPECT_NO_THROW(data.AddMoney(300));
  EXPECT_EQ(data.Money(), 5000) << "the stored value is untouched";
  // The exception names only the key; the "Money + 300" before it is added by the code that
  // catches it.
  EXPECT_TRUE(engine.log().Contains("Could not save Money + 300: cannot save 'Money': database or disk is full"));
}

}  // namespace
