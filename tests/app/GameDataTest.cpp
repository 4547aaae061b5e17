/*
 * Checks the player's saved values: money, stake level, switches and the pace of the motions.
 * GameData keeps them as integers in the engine's store, and its getters bring whatever they find
 * there into range. Tests therefore work from both sides, writing through GameData and looking in
 * the store, or storing a value directly and reading it through GameData. The instance belongs to
 * the current engine, so the tests outside the fixture build engines of their own to replace it or
 * to open a prepared store file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/GameData.h"
#include "platform/engine/Api.h"
#include "store/OpenStoreFile.h"
#include "support/HeadlessTest.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

namespace {

using app::GameData;

class GameDataTest : public testing_support::HeadlessTest {};

TEST_F(GameDataTest, FreshInstallReadsTheDefaultsAndWritesNothing) {
  GameData& data = GameData::Instane();
  EXPECT_EQ(data.Money(), 1000);
  // MoneyPlay is the level and GetMoneyPlay the stake at that level: level 0 plays for 100.
  EXPECT_EQ(data.MoneyPlay(), 0);
  EXPECT_EQ(data.GetMoneyPlay(), 100);
  EXPECT_EQ(data.IsMusic(), 1);
  EXPECT_EQ(data.IsSound(), 1);
  EXPECT_EQ(data.SoundShuffle(), 1);
  // Defaults are supplied by the getters and not saved, so reading alone must leave the store
  // empty.
  EXPECT_TRUE(store().All().empty());
}

TEST_F(GameDataTest, InstanceIsOnePersistentObjectAcrossScreenLoads) {
  engine().RegisterScreen("A", [](engine::HostObject&) {});
  // Made before any screen is loaded. Being under the persistent root is what keeps it alive when
  // the load replaces the screen.
  GameData& first = GameData::Instane();
  EXPECT_EQ(first.host().name(), "GameData");
  engine().LoadScreen("A");
  Frame();
  EXPECT_EQ(&GameData::Instane(), &first);
  EXPECT_EQ(engine().FindObject("GameData"), &first.host());
  EXPECT_EQ(first.host().parent(), &engine().persistentRoot());
}

TEST_F(GameDataTest, EveryReadAsksTheStore) {
  GameData& data = GameData::Instane();
  EXPECT_EQ(data.Money(), 1000);
  // Written behind GameData's back: a value cached by the first read would still give 1000.
  store().SetInt("Money", 4321);
  store().SetInt("IsSound", 0);
  EXPECT_EQ(data.Money(), 4321);
  EXPECT_EQ(data.IsSound(), 0);
}

TEST_F(GameDataTest, MoneyIsNeverStoredOrReadBelowZeroNorAboveTheLargest32BitValue) {
  // The amount is 64 bits wide so that values beyond the store's int can be handed in. They must
  // be limited, not cut down to their low 32 bits.
  struct Case {
    std::int64_t written;
    int stored;
  };
  const Case cases[] = {
      {-250, 0},
      {0, 0},
      {12000, 12000},
      {GameData::kMaxMoney, 2'147'483'647},
      {GameData::kMaxMoney + 1, 2'147'483'647},
      {std::numeric_limits<std::int64_t>::max(), 2'147'483'647},
      {std::numeric_limits<std::int64_t>::min(), 0},
  };
  GameData& data = GameData::Instane();
  for (const Case& c : cases) {
    data.SetMoney(c.written);
    // The default of -1 stands for a missing key and cannot be mistaken for a stored amount, since
    // none is below 0.
    EXPECT_EQ(store().GetInt("Money", -1), c.stored) << c.written;
    EXPECT_EQ(data.Money(), c.stored) << c.written;
  }
  store().SetInt("Money", -7);
  EXPECT_EQ(data.Money(), 0) << "a negative value found in the store reads as 0";
}

TEST_F(GameDataTest, AddingMoneySaturatesInsteadOfWrappingNegative) {
  struct Case {
    int before;
    std::int64_t delta;
    int after;
  };
  // The third case adds 240,000,000 to 2,000,000,000, which passes 2,147,483,647 and would turn
  // negative in 32 bits. In the sixth, 5 plus the largest 64-bit value does not fit 64 bits
  // either, so limiting a finished sum would come too late.
  const Case cases[] = {
      {10000, 2000, 12000},
      {10000, -12000, 0},
      {2'000'000'000, 80'000'000 * std::int64_t{3}, 2'147'483'647},  // a win of 3 waters at the top stake
      {2'147'483'647, 1, 2'147'483'647},
      {2'147'483'647, -2'147'483'647, 0},
      {5, std::numeric_limits<std::int64_t>::max(), 2'147'483'647},
      {5, std::numeric_limits<std::int64_t>::min(), 0},
  };
  GameData& data = GameData::Instane();
  for (const Case& c : cases) {
    data.SetMoney(c.before);
    data.AddMoney(c.delta);
    EXPECT_EQ(data.Money(), c.after) << c.before << " + " << c.delta;
  }
}

TEST_F(GameDataTest, StakeOfEachLevel) {
  struct Case {
    int level;
    int stake;
  };
  const Case cases[] = {{0, 100},   {1, 500},    {2, 1000},    {3, 5000},    {4, 10000},
                        {5, 50000}, {6, 100000}, {7, 1000000}, {8, 10000000}};
  GameData& data = GameData::Instane();
  for (const Case& c : cases) {
    data.SetMoneyPlay(c.level);
    EXPECT_EQ(store().GetInt("MoneyPlay", -1), c.level);
    EXPECT_EQ(data.MoneyPlay(), c.level);
    EXPECT_EQ(data.GetMoneyPlay(), c.stake);
    // The public table is indexed by level and must agree with GetMoneyPlay for each of the nine
    // levels.
    EXPECT_EQ(data.moneyPlay[static_cast<std::size_t>(c.level)], c.stake);
  }
  EXPECT_EQ(data.moneyPlay[8] * 8, 80000000) << "the money needed for the top stake";
}

TEST_F(GameDataTest, StoredLevelOutsideTheTableReadsAsTheSmallestStake) {
  GameData& data = GameData::Instane();
  // -1 and 9 lie just outside the valid levels 0 to 8, where a bounds check off by one would show.
  for (int stored : {-1, 9, 1000, std::numeric_limits<int>::min()}) {
    store().SetInt("MoneyPlay", stored);
    EXPECT_EQ(data.MoneyPlay(), 0) << stored;
    EXPECT_EQ(data.GetMoneyPlay(), 100) << stored;
    EXPECT_EQ(store().GetInt("MoneyPlay", 0), stored) << "the stored value is left as it is";
  }
}

TEST_F(GameDataTest, SwitchesAreStoredAndReadUnchanged) {
  GameData& data = GameData::Instane();
  data.SetIsSound(0);
  data.SetIsMusic(0);
  data.SetSoundShuffle(0);
  EXPECT_EQ(data.IsSound(), 0);
  EXPECT_EQ(data.IsMusic(), 0);
  EXPECT_EQ(data.SoundShuffle(), 0);
  // Comparing the whole store also shows that the setters write these three keys and nothing else.
  EXPECT_EQ(store().All(), (std::map<std::string, int>{{"IsMusic", 0}, {"IsSound", 0}, {"SoundShuffle", 0}}));
  data.SetIsSound(1);
  EXPECT_EQ(store().GetInt("IsSound", -1), 1);
}

// A GameData of an engine that has been torn down is never handed out again.
TEST(GameDataLifetime, ANewEngineGetsAFreshInstance) {
  engine::HeadlessBackend backend;
  auto make = [&] {
    engine::EngineOptions options;
    options.echo_log = false;
    return std::make_unique<engine::Engine>(backend, std::make_unique<engine::MemoryStore>(), options);
  };
  auto first = make();
  GameData::Instane().SetMoney(5);
  // The first engine and its store, holding 5, are gone before the second is built. Reading 1000
  // afterwards means the instance asks the new engine's store.
  first.reset();
  auto second = make();
  GameData& data = GameData::Instane();
  EXPECT_EQ(data.Money(), 1000);
  EXPECT_EQ(engine::Current().FindObject("GameData"), &data.host());
}

// A store file of this game holding money no check let through (written by
// another tool): the money read is in range, and adding to it stays there.
TEST(GameDataStoredValues, MoneyOutOfRangeOrTextIsBroughtIntoRangeWithALogLine) {
  struct Case {
    const char* stored;  // as SQL
    int money;
    int after_win;  // after AddMoney(100)
  };
  // 1099511627776 is 2 to the 40th and reads as the largest amount, where adding 100 changes
  // nothing. Text without a number reads as 0, text with digits as its number, and 12.75 loses its
  // fraction. The win is added to the corrected amount: -5 becomes 0 and then 100, not 95.
  const Case cases[] = {
      {"1099511627776", 2147483647, 2147483647},
      {"-1099511627776", 0, 100},
      {"-5", 0, 100},
      {"'abc'", 0, 100},
      {"'2500'", 2500, 2600},
      {"12.75", 12, 112},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder folder;
    const std::string path = folder / "store.db";
    { store::SqliteStore(path).SetInt("Money", 1); }
    // The braces above close the store before a second connection changes its file. The new table
    // declares no type for value, so SQLite keeps text and fractions as they are given, where an
    // integer column would turn '2500' into a number.
    testing_support::ExecSql(path, std::string("DROP TABLE ints; CREATE TABLE ints (key TEXT PRIMARY KEY, value);"
                                               " INSERT INTO ints VALUES ('Money', ") +
                                       c.stored + ")");
    engine::HeadlessBackend backend;
    engine::EngineOptions options;
    options.echo_log = false;
    engine::Engine engine(backend, store::OpenStoreFile(path).store, options);
    GameData& data = GameData::Instane();
    // Read twice on purpose, so that the limit on log lines below covers repeated reads.
    EXPECT_EQ(data.Money(), c.money) << c.stored;
    EXPECT_EQ(data.Money(), c.money) << c.stored;
    EXPECT_FALSE(engine.log().lines().empty()) << c.stored << ": a line says what was found";
    const std::size_t lines = engine.log().lines().size();
    EXPECT_LE(lines, 2u) << c.stored << ": said once, not at every read";
    data.AddMoney(100);
    EXPECT_EQ(data.Money(), c.after_win) << c.stored;
  }
}

TEST_F(GameDataTest, ThePaceOfTheMotionsReadsNormalForAnythingButAStoredPace) {
  struct Case {
    int stored;
    util::MotionSpeed read;
  };
  GameData& data = GameData::Instane();
  EXPECT_EQ(data.MotionSpeed(), util::MotionSpeed::Normal) << "a fresh install";
  for (const Case& c :
       {Case{0, util::MotionSpeed::Normal}, Case{1, util::MotionSpeed::Fast}, Case{2, util::MotionSpeed::Off},
        Case{3, util::MotionSpeed::Normal}, Case{-1, util::MotionSpeed::Normal}}) {
    // 3 and -1 are the neighbours of the valid range 0 to 2 and fall back to Normal.
    store().SetInt("MotionSpeed", c.stored);
    EXPECT_EQ(data.MotionSpeed(), c.read) << c.stored;
  }
  // Normal comes last, when Fast is stored, so reading it back proves it was written and is not
  // just the default.
  for (util::MotionSpeed s : {util::MotionSpeed::Off, util::MotionSpeed::Fast, util::MotionSpeed::Normal}) {
    data.SetMotionSpeed(s);
    EXPECT_EQ(data.MotionSpeed(), s);
  }
}

}  // namespace
