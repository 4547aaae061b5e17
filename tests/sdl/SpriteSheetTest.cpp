/*
 * Checks which sprite names the renderer knows, and lays pictures out on a sheet to be looked at.
 * The first test only asks the sprite store and draws nothing. The second adds one object for each
 * picture, runs a frame, draws and saves a PNG; beyond the saving itself it judges nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"

namespace {

using engine::Color;
using engine::Vec2;

// The names that the screens use, as docs/sprites.md lists them.
const std::vector<std::string> kCatalogue = {
    "card_back", "card_slot", "table_felt", "menu_background", "wheel", "title_ribbon", "seat_frame",
    "seat_frame_player", "avatar_1", "avatar_2", "avatar_3", "avatar_player", "label_frame", "win", "lose", "draw",
    "boom", "panel", "panel_dark", "panel_header", "overlay", "button_green", "button_red", "button_blue",
    "button_gold", "button_gray", "button_play", "button_close", "button_back", "button_settings", "button_rate",
    "button_more", "gift", "switch_on", "switch_off", "icon_sound", "coin", "chip"};

class SpriteSheetTest : public testing_support::HeadlessTest {
 protected:
  // The position is the picture's lower left corner, so rows added with a growing y stack upwards.
  engine::HostObject& Add(const std::string& name, const std::string& sprite, Vec2 at, Vec2 size) {
    auto& o = engine().CreateObject(name);
    o.SetAnchor({0, 0});
    o.SetPivot({0, 0});
    o.SetAnchoredPosition(at);
    o.SetSize(size);
    o.AddComponent<engine::Image>(engine::Sprite{sprite});
    return o;
  }
  sdl::OffscreenRenderer offscreen_;
};

TEST_F(SpriteSheetTest, EveryCatalogueNameHasItsOwnPicture) {
  for (const auto& name : kCatalogue) EXPECT_TRUE(offscreen_.scene().sprites().Knows(name)) << name;
  for (int v = 1; v <= 13; ++v)
    for (const char* suit : {"PEN", "BELL", "TILES", "HEART"})
      EXPECT_TRUE(offscreen_.scene().sprites().Knows("card_" + std::to_string(v) + "_" + suit));
  // Near misses: a value just below and just above the range, a wrong suit, a right suit with a
  // letter too many, and a value that is no number. A loose match on the start of the name would
  // let some through.
  for (const char* bad : {"card_0_PEN", "card_14_HEART", "card_1_SPADE", "card_1_PENX", "card_x_PEN", "nothing"})
    EXPECT_FALSE(offscreen_.scene().sprites().Knows(bad)) << bad;
}

TEST_F(SpriteSheetTest, SheetOfAllPictures) {
  float x = 10, y = 10;
  for (const auto& name : kCatalogue) {
    if (name == "table_felt" || name == "menu_background" || name == "overlay") continue;
    // rfind from position 0 finds a name only at its very start, so panel also takes in panel_dark
    // and panel_header.
    const bool wide = name.rfind("panel", 0) == 0 || name.rfind("seat", 0) == 0 || name == "label_frame" ||
                      name == "title_ribbon" || name == "button_green" || name == "button_red" ||
                      name == "button_blue" || name == "button_gold" || name == "button_gray";
    const Vec2 size = name.rfind("card", 0) == 0 ? Vec2{70, 98} : wide ? Vec2{150, 60} : name.rfind("switch", 0) == 0 ? Vec2{96, 48} : Vec2{80, 80};
    // Starts a new row before a picture would pass x 1270. Rows are 110 apart, which clears the
    // tallest picture, a card of 98.
    if (x + size.x > 1270) {
      x = 10;
      y += 110;
    }
    Add(name, name, {x, y}, size);
    x += size.x + 10;
  }
  y += 120;
  x = 10;
  for (const char* suit : {"PEN", "BELL", "TILES", "HEART"}) {
    x = 10;
    for (int v = 1; v <= 13; ++v) {
      Add("c", "card_" + std::to_string(v) + "_" + suit, {x, y}, {70, 98});
      x += 76;
    }
    y += 104;
    // A card is 98 high, so a row starting above 620 would run into the picture's top edge at 720.
    if (y > 620) break;
  }
  Frame();
  offscreen_.Draw(engine());
  std::string error;
  std::filesystem::create_directories("render-shots");
  EXPECT_TRUE(offscreen_.SavePng("render-shots/sprites.png", &error)) << error;
}

}  // namespace
