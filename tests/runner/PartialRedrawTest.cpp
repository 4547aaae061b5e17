#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "screens/Screens.h"
#include "support/GamePictures.h"
#include "support/RenderFixture.h"
#include "util/Motion.h"

namespace {

// A game and the menu's panels played at normal speed and drawn as the
// software path draws them, only where each frame changed: every frame must
// be the picture a whole redraw makes. Nothing may be left stale of a card
// that slid or turned, a panel that grew in or faded away, or the table
// under the full-screen ad. A still panel laid over what moves under it is
// kept as pixels, which rounds its blend by a level or two: no more is
// allowed.
class PartialRedrawTest : public testing_support::RenderTest {
 protected:
  PartialRedrawTest()
      : RenderTest(testing_support::GamePictures(), 7), whole_renderer_(testing_support::GamePictures()) {}

  void Start(const char* screen) {
    screens::RegisterScreens(engine());
    engine().Service<util::Motion>().SetSpeed(util::MotionSpeed::Normal);
    engine().LoadScreen(screen);
    Frame();
    drawn_->Draw(engine());
  }
  // Runs `seconds` of frames, each drawn only where it changed and compared
  // with a whole redraw: the largest difference of a colour channel. A
  // frame that shows what is not painted yet waits, as the window's does.
  void Play(const std::string& step, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      Frame();
      if (!drawn_->scene().Painted(engine())) continue;
      if (drawn_->DrawChanges(engine()).empty()) continue;
      whole_->Draw(engine());
      const SDL_Surface* a = drawn_->surface();
      const SDL_Surface* b = whole_->surface();
      int worst = 0, at_x = 0, at_y = 0;
      for (int y = 0; y < a->h; ++y) {
        const auto* pa = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* pb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
          for (int shift = 0; shift < 24; shift += 8)
            if (const int d = std::abs(int((pa[x] >> shift) & 0xff) - int((pb[x] >> shift) & 0xff)); d > worst)
              worst = d, at_x = x, at_y = y;
      }
      ASSERT_LE(worst, 3) << "at " << at_x << "," << at_y << ", " << i << " frames after " << step;
    }
  }
  void TapAndPlay(const std::string& name, double seconds) {
    Tap(name);
    Play(name, seconds);
  }
  void PlayThePanels() {
    Start("Menu");
    Play("the menu", 0.5);
    TapAndPlay("button_statistics", 0.8);
    TapAndPlay("statistics_close", 0.5);
    TapAndPlay("button_settings", 0.8);
    TapAndPlay("setting_close", 0.5);
    TapAndPlay("button_play", 0.8);
    TapAndPlay("stake_close", 0.5);
  }

  // Drawn as the page draws on its software path: no painters, at a phone's
  // shape in CSS pixels (half the logical screen's scale).
  void DrawAsThePage() {
    page_fonts_ = std::make_unique<sdl::FontLibrary>();
    page_painter_ = std::make_unique<sdl::Painter>(*page_fonts_, testing_support::GamePictures(), 0);
    page_drawn_ = std::make_unique<sdl::OffscreenRenderer>(*page_painter_, 800, 360, 0);
    page_whole_ = std::make_unique<sdl::OffscreenRenderer>(testing_support::GamePictures(), 800, 360);
    drawn_ = page_drawn_.get();
    whole_ = page_whole_.get();
  }

  sdl::OffscreenRenderer whole_renderer_;
  std::unique_ptr<sdl::FontLibrary> page_fonts_;
  std::unique_ptr<sdl::Painter> page_painter_;
  std::unique_ptr<sdl::OffscreenRenderer> page_drawn_, page_whole_;
  sdl::OffscreenRenderer* drawn_ = &offscreen_;
  sdl::OffscreenRenderer* whole_ = &whole_renderer_;
};

TEST_F(PartialRedrawTest, EveryFrameOfAGameIsTheWholePicture) {
  Start("GamePlay");
  Play("the deal", 1.5);
  TapAndPlay("seat0_down0", 0.4);
  TapAndPlay("seat0_down1", 0.8);
  TapAndPlay("seat1", 0.8);
  TapAndPlay("seat2", 0.8);
  TapAndPlay("seat3", 1.6);
}

TEST_F(PartialRedrawTest, EveryFrameOfThePanelsIsTheWholePicture) { PlayThePanels(); }

TEST_F(PartialRedrawTest, EveryFrameOfThePanelsIsTheWholePictureAsThePageDrawsThem) {
  DrawAsThePage();
  PlayThePanels();
}

}  // namespace
