/*
 * Lays out the catalogue's pictures as image objects on one screen and saves the drawn result as a
 * PNG. The test first fills rows with the general pictures, wrapping at the right edge, then adds
 * the card faces suit by suit below them; a frame runs before the offscreen renderer draws the
 * engine's objects. The one thing asserted is that the file was saved, so how the pictures look is
 * left to the eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GamePictures.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/ui/Image.h"
#include "support/HeadlessTest.h"

namespace {

using engine::Color;
using engine::Vec2;

// Every picture of the catalogue drawn as the window draws it: a sheet for a
// person to look at.
class SpriteSheetTest : public testing_support::HeadlessTest {
 protected:
  engine::HostObject& Add(const std::string& name, const std::string& sprite, Vec2 at, Vec2 size) {
    auto& o = engine().CreateObject(name);
    o.SetAnchor({0, 0});
    o.SetPivot({0, 0});
    o.SetAnchoredPosition(at);
    o.SetSize(size);
    o.AddComponent<engine::Image>(engine::Sprite{sprite});
    return o;
  }
  sdl::OffscreenRenderer offscreen_{testing_support::GamePictures()};
};

TEST_F(SpriteSheetTest, SheetOfAllPictures) {
  float x = 10, y = 10;
  for (const auto& name : art::Catalogue::Names()) {
    const bool face = name.rfind("card_", 0) == 0 && name != "card_back" && name != "card_slot";
    if (face) continue;  // the faces follow, a row for each suit
    if (name == "table_felt" || name == "past_felt" || name == "menu_background" || name == "overlay") continue;
    const bool wide = name.rfind("panel", 0) == 0 || name.rfind("seat", 0) == 0 || name == "label_frame" ||
                      name == "title_ribbon" || name == "button_green" || name == "button_red" ||
                      name == "button_blue" || name == "button_gold" || name == "button_gray";
    // The faces were skipped above, so of the card_ names only card_back and card_slot get here,
    // and they take the faces' size.
    const Vec2 size = name.rfind("card", 0) == 0 ? Vec2{70, 98} : wide ? Vec2{150, 60} : name.rfind("switch", 0) == 0 ? Vec2{96, 48} : Vec2{80, 80};
    // A wide picture at x = 1120 ends at exactly 1270 and stays; ten further right it starts a new
    // row.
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
    if (y > 620) break;
  }
  Frame();
  offscreen_.Draw(engine());
  std::string error;
  std::filesystem::create_directories("render-shots");
  EXPECT_TRUE(offscreen_.SavePng("render-shots/sprites.png", &error)) << error;
}

}  // namespace
