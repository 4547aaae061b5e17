#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL_pixels.h>

#include "platform/render/PictureProvider.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"
#include "support/TestPictures.h"

namespace testing_support {

// A headless engine whose picture is drawn offscreen by the software
// renderer, as the window would show it, with `pictures` (which outlives
// the test). Each picture is also written to render-shots/ beside the test
// program, for a person to look at.
class RenderTest : public HeadlessTest {
 protected:
  explicit RenderTest(const render::PictureProvider& pictures = Pictures(), std::uint64_t seed = 1)
      : HeadlessTest(seed), offscreen_(pictures) {}

  void Render(const std::string& shot = "") {
    offscreen_.Draw(engine());
    if (shot.empty()) return;
    std::filesystem::create_directories("render-shots");
    std::string error;
    EXPECT_TRUE(offscreen_.SavePng("render-shots/" + shot + ".png", &error)) << error;
  }

  // Every text drawn in the last picture has lines, fits its element at the
  // size chosen, and lies inside the screen.
  void ExpectTextsReadable(const std::string& state) {
    const std::vector<render::DrawnText> texts = offscreen_.scene().drawnTexts();
    EXPECT_FALSE(texts.empty()) << state;
    for (const auto& t : texts) {
      SCOPED_TRACE(state + ": " + t.element + " \"" + t.text + "\"");
      EXPECT_FALSE(t.lines.empty());
      bool ink = false;
      for (const auto& line : t.lines) ink |= !line.empty();
      EXPECT_TRUE(ink);
      EXPECT_TRUE(t.fits) << "clipped";
      EXPECT_GE(t.x0, -0.5f);
      EXPECT_GE(t.y0, -0.5f);
      EXPECT_LE(t.x1, engine().screenSize().x + 0.5f);
      EXPECT_LE(t.y1, engine().screenSize().y + 0.5f);
    }
  }

  // The colour of a screen point (logical pixels, y up) in the last picture.
  SDL_Color Pixel(float x, float y);

  engine::HostObject& Panel(const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Color colour,
                            const std::string& sprite = "") {
    auto& o = engine().CreateObject(name);
    o.SetAnchor({0, 0});
    o.SetPivot({0, 0});
    o.SetAnchoredPosition(at);
    o.SetSize(size);
    o.AddComponent<engine::Image>(engine::Sprite{sprite}, colour);
    return o;
  }

  sdl::OffscreenRenderer offscreen_;
};

}  // namespace testing_support
