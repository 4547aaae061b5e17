#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "platform/render/DisplayListBuilder.h"
#include "screens/GamePlayLayout.h"
#include "screens/TableFixture.h"

namespace {

// The menu has the table's pictures painted ahead, so that the table opens
// without painting: every picture its first frames draw, through the deal
// and the guide's first step, is in the list, but for the card faces, which
// turn up only later.
class PaintedAheadTest : public testing_support::TableTest {
 protected:
  void Drawn(std::set<std::string>& names) {
    for (const render::Command& command : render::BuildDisplayList(engine()).commands)
      if (const auto* image = std::get_if<render::ImageCommand>(&command.what)) names.insert(image->sprite);
  }
};

TEST_F(PaintedAheadTest, TheTablesFirstPicturesArePaintedAhead) {
  OpenTable();
  std::set<std::string> drawn;
  for (int frame = 0; frame < 150; ++frame) {  // two and a half seconds
    Drawn(drawn);
    Advance(1.0 / 60);
  }
  const auto& ahead = screens::gameplay::kPaintedAhead;
  for (const std::string& name : drawn) {
    if (name.rfind("card_", 0) == 0 && name != "card_back" && name != "card_slot") continue;
    EXPECT_NE(std::find(ahead.begin(), ahead.end(), name), ahead.end()) << name << " is drawn but not painted ahead";
  }
  EXPECT_TRUE(drawn.count("table_felt")) << "the check saw the table";
}

}  // namespace
