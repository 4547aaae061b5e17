/*
 * Checks the levels that frame a range of money and the text made from a moment in time. The time
 * test changes the TZ variable of the whole process, so it must put it back before it ends.
 */
#include "game/MoneyPlot.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "game/HistoryPanel.h"

namespace {

TEST(MoneyPlotTest, LevelsAreRoundStepsThatTakeInTheMoney) {
  struct Case {
    std::int64_t low, high;
    std::vector<std::int64_t> levels;
  };
  // Levels run from a multiple of the step at or below the low to one at or above the high: 990 to
  // 1,010 in steps of 50 gives 950 to 1,050.
  const std::vector<Case> cases = {
      {100'000, 100'200, {100'000, 100'050, 100'100, 100'150, 100'200}},
      {37'900, 100'200, {20'000, 40'000, 60'000, 80'000, 100'000, 120'000}},
      {500, 500, {500, 550}},  // money that never moved still gets a band
      {0, 0, {0, 50}},
      {0, 7, {0, 50}},
      {990, 1'010, {950, 1'000, 1'050}},
      {0, INT_MAX, {0, 1'000'000'000, 2'000'000'000, 3'000'000'000}},
  };
  for (const Case& c : cases) EXPECT_EQ(game::MoneyPlot::Levels(c.low, c.high), c.levels) << c.low << " to " << c.high;
}

TEST(MoneyPlotTest, ARowShowsItsMomentInTheDevicesTime) {
  const char* saved = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string before = saved ? saved : "";
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(game::HistoryPanel::TimeText(0), "01/01/1970 00:00");
  EXPECT_EQ(game::HistoryPanel::TimeText(1'700'000'000), "14/11/2023 22:13");
  // POSIX counts offsets westward, so -7 means seven hours ahead of UTC.
  setenv("TZ", "ICT-7", 1);  // Cambodia's time, written out: no zone files needed
  tzset();
  EXPECT_EQ(game::HistoryPanel::TimeText(1'700'000'000), "15/11/2023 05:13") << "seven hours ahead";
  if (saved) setenv("TZ", before.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

}  // namespace
