/*
 * Checks how a computed split hint is written as JSON: the best split and its expected waters at
 * the top, then the list of all ten splits. Both tests compute the hint from the shared opponent
 * table and read the dump by key.
 */
#include <gtest/gtest.h>

#include "rules/RulesCards.h"
#include "rules/SharedOpponentTable.h"
#include "rules/SplitHint.h"
#include "runner/HintDump.h"

namespace {

using nlohmann::json;

TEST(HintDumpTest, TheBestSplitAndEverySplitByTheirCards) {
  const rules::SplitHint hint =
      rules::ComputeSplitHint(rules_test::SharedOpponentTable(), rules_test::HandOf("6P 7T 5P 4P 1P"));
  const json dump = runner::HintJson(hint);
  EXPECT_EQ(dump["down"], json({"card_6_PEN", "card_7_TILES", "card_4_PEN"}));
  EXPECT_EQ(dump["up"], json({"card_5_PEN", "card_1_PEN"}));
  EXPECT_NEAR(dump["expectedWaters"].get<double>(), 1.1479, 0.00005);
  ASSERT_EQ(dump["splits"].size(), 10u);
  const json& first = dump["splits"][0];  // the first two dealt go up
  EXPECT_EQ(first["up"], json({"card_6_PEN", "card_7_TILES"}));
  EXPECT_EQ(first["down"], json({"card_5_PEN", "card_4_PEN", "card_1_PEN"}));
  EXPECT_EQ(first["valid"], hint.splits[0].arrangement.valid());
  // Compared exactly, unlike the four-decimal figure above: the dump must carry the double
  // unrounded.
  EXPECT_EQ(first["expectedWaters"].get<double>(), hint.splits[0].expectedWaters);
}

TEST(HintDumpTest, NoValidSplitLeavesTheBestEmpty) {
  // Every pair of these leaves a lower total down.
  const json dump = runner::HintJson(
      rules::ComputeSplitHint(rules_test::SharedOpponentTable(), rules_test::HandOf("2P 6P 7P 2B 7B")));
  // A const json cannot be indexed by a key it lacks, so the three keys must be there holding
  // null, not be left out.
  EXPECT_TRUE(dump["up"].is_null());
  EXPECT_TRUE(dump["down"].is_null());
  EXPECT_TRUE(dump["expectedWaters"].is_null());
  ASSERT_EQ(dump["splits"].size(), 10u);
  for (const json& split : dump["splits"]) EXPECT_FALSE(split["valid"].get<bool>());
}

}  // namespace
