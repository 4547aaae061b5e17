/*
 * Feeds hand-built SDL events to SdlInput and checks the pointer events and back-key state that
 * reach engine::Input. Events go in through Handle, in the order SDL would send them, and Fill
 * then hands over what has gathered since the previous Fill. Because a Fill uses up the pointer
 * events, where a test calls Frame is part of what it checks. Expected positions are in the
 * engine's logical space, 720 units high with y pointing up.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "platform/sdl/SdlInput.h"

namespace {

using engine::PointerPhase;

// Motion and button data are separate members of the SDL_Event union, so the type decides which
// one is filled. Passing SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a
// touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels: x 0.5 in a 1280-wide window
// is 640. Values below 0 or above 1 lie outside it.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode code, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = sym;
  return e;
}

// GoogleTest builds a new fixture for each test, so a held key or open press can't leak from one
// test into the next.
class SdlInputTest : public ::testing::Test {
 protected:
  engine::Input Frame() {
    engine::Input in;
    input_.Fill(in);
    return in;
  }
  // Output and window are both 1280x720, so x passes through unchanged and y becomes 720 - y.
  sdl::SdlInput input_{engine::ScreenFit::For(1280, 720), {1280, 720}};
};

TEST_F(SdlInputTest, MouseClickArrivesInEngineCoordinatesWithYUp) {
  input_.Handle(Mouse(SDL_MOUSEMOTION, 5, 5));  // a hover is nothing
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 700));
  input_.Handle(Mouse(SDL_MOUSEMOTION, 110, 690));
  input_.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 690));
  // Keep the result: a second Frame() would return an empty list.
  const auto events = Frame().pointer_events;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].phase, PointerPhase::Down);
  EXPECT_EQ(events[0].position, (engine::Vec2{100, 20}));
  EXPECT_EQ(events[1].phase, PointerPhase::Move);
  EXPECT_EQ(events[2].phase, PointerPhase::Up);
  EXPECT_EQ(events[2].position, (engine::Vec2{110, 30}));
  EXPECT_TRUE(Frame().pointer_events.empty()) << "delivered once";
}

TEST_F(SdlInputTest, ATouchIsOneTapNotTwo) {
  // SDL reports a touch as a finger and again as a mouse made from it.
  input_.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_TOUCH_MOUSEID));
  // This finger lands while the first is still down, and neither its press nor its release may
  // show up in the result.
  input_.Handle(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2));  // a second finger
  input_.Handle(Finger(SDL_FINGERUP, 0.9f, 0.9f, 2));
  input_.Handle(Finger(SDL_FINGERUP, 0.5f, 0.25f));
  input_.Handle(Mouse(SDL_MOUSEBUTTONUP, 640, 180, SDL_TOUCH_MOUSEID));
  const auto events = Frame().pointer_events;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].phase, PointerPhase::Down);
  EXPECT_EQ(events[0].position, (engine::Vec2{640, 540}));
  EXPECT_EQ(events[1].phase, PointerPhase::Up);
}

TEST_F(SdlInputTest, PressesInTheLetterboxBarsAreIgnoredWithWhatFollows) {
  struct Case {
    const char* what;
    SDL_Event down, up;
  };
  const Case cases[] = {
      {"mouse left of the picture", Mouse(SDL_MOUSEBUTTONDOWN, -3, 300), Mouse(SDL_MOUSEBUTTONUP, 20, 300)},
      {"mouse below the picture", Mouse(SDL_MOUSEBUTTONDOWN, 300, 725), Mouse(SDL_MOUSEBUTTONUP, 300, 700)},
      {"finger above the picture", Finger(SDL_FINGERDOWN, 0.5f, -0.1f), Finger(SDL_FINGERUP, 0.5f, 0.2f)},
      {"finger right of the picture", Finger(SDL_FINGERDOWN, 1.05f, 0.5f), Finger(SDL_FINGERUP, 0.9f, 0.5f)},
  };
  // The releases all fall inside the picture, so they are dropped only because their press was
  // ignored. The cases share input_, so a press wrongly left open would also upset later ones.
  for (const auto& c : cases) {
    input_.Handle(c.down);
    input_.Handle(c.up);
    EXPECT_TRUE(Frame().pointer_events.empty()) << c.what;
  }
  input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
  EXPECT_EQ(Frame().pointer_events.size(), 1u) << "a press inside still counts afterwards";
}

// A tap lands where the picture showed it, whatever the output's shape and
// pixel ratio: a wide screen is wider in logical pixels, a high-density one
// has more pixels than the window has points, and beyond 21:9 there are
// bars again.
TEST_F(SdlInputTest, PointsMapThroughTheOutputsFit) {
  struct Case {
    const char* what;
    int output_w, output_h;
    engine::Vec2 window;
    SDL_Event down;
    std::optional<engine::Vec2> logical;  // none: ignored
  };
  // At 2400x1080 the scale is 1080 / 720 = 1.5, so 2397,3 becomes 1598 and 720 - 2 = 718. At
  // 2560x1080 the picture stops at 21:9, 2520 pixels wide, leaving bars of 20: x 10 is in the bar,
  // and x 23 gives (23 - 20) / 1.5 = 2.
  const Case cases[] = {
      {"20:9, the middle", 2400, 1080, {2400, 1080}, Mouse(SDL_MOUSEBUTTONDOWN, 1200, 540), engine::Vec2{800, 360}},
      {"20:9, near the right edge", 2400, 1080, {2400, 1080}, Mouse(SDL_MOUSEBUTTONDOWN, 2397, 3), engine::Vec2{1598, 718}},
      {"20:9 finger", 800, 360, {800, 360}, Finger(SDL_FINGERDOWN, 0.25f, 0.5f), engine::Vec2{400, 360}},
      {"twice the pixels of the points", 2560, 1440, {1280, 720}, Mouse(SDL_MOUSEBUTTONDOWN, 320, 180),
       engine::Vec2{320, 540}},
      {"wider than 21:9, in the bar", 2560, 1080, {2560, 1080}, Mouse(SDL_MOUSEBUTTONDOWN, 10, 540), std::nullopt},
      {"wider than 21:9, past the bar", 2560, 1080, {2560, 1080}, Mouse(SDL_MOUSEBUTTONDOWN, 23, 540),
       engine::Vec2{2, 360}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sdl::SdlInput input(engine::ScreenFit::For(c.output_w, c.output_h), c.window);
    input.Handle(c.down);
    engine::Input in;
    input.Fill(in);
    if (!c.logical) {
      EXPECT_TRUE(in.pointer_events.empty());
      continue;
    }
    ASSERT_EQ(in.pointer_events.size(), 1u);
    EXPECT_NEAR(in.pointer_events[0].position.x, c.logical->x, 0.01f);
    EXPECT_NEAR(in.pointer_events[0].position.y, c.logical->y, 0.01f);
  }
}

TEST_F(SdlInputTest, BackKeyIsHeldPerFrameAndAQuickPressIsNotLost) {
  EXPECT_FALSE(Frame().back_held);
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
  EXPECT_TRUE(Frame().back_held);
  EXPECT_TRUE(Frame().back_held) << "still down";
  input_.Handle(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
  EXPECT_FALSE(Frame().back_held);
  // Android's back button, pressed and released between two frames.
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK));
  input_.Handle(Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK));
  // The key is already up, yet the press must show for exactly one frame.
  EXPECT_TRUE(Frame().back_held);
  EXPECT_FALSE(Frame().back_held);
  input_.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a));
  EXPECT_FALSE(Frame().back_held) << "other keys are not the back key";
}

}  // namespace
