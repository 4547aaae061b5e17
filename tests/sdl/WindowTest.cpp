/*
 * Checks drawing, clicks, resizing, opening and sound through SDL with no real screen or sound
 * card. The window tests either drive an SdlBackend by hand, where the test passes polled events
 * to Handle and steps the engine before it looks, or let WindowApp open the window and run. The
 * sound tests use SdlAudio alone and call Update, as frames would, until work done aside shows its
 * result. The SDL environment variables belong to the whole process, so a test that changes a
 * driver puts it back to dummy.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/playback/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/desktop/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/WindowApp.h"
#include "platform/ui/Image.h"
#include "support/TestPictures.h"

namespace {

// The real window backend on SDL's dummy video driver and the software
// renderer: everything but the display.
class WindowTest : public ::testing::Test {
 protected:
  // Runs once, before the first test, because SDL reads these variables when it starts a driver.
  // The final 1 overwrites a value already in the environment.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void Build(engine::Backend& backend) {
    engine_ = std::make_unique<engine::Engine>(backend, std::make_unique<engine::MemoryStore>());
    engine_->RegisterScreen("Test", [](engine::HostObject& root) {
      auto& panel = root.CreateChild("panel");
      panel.SetSize({400, 200});
      panel.AddComponent<engine::Image>(engine::Sprite{"paper"});
    });
    engine_->LoadScreen("Test");
  }
  // Opens `app` on the test's screen, the engine built as the game's is.
  std::unique_ptr<engine::Engine> Open(sdl::WindowApp& app, std::string& no_window) {
    // Build puts the engine in the fixture's member and the move hands it on to the app, so
    // engine_ is null afterwards and the caller owns the result. The move is written out because a
    // member is not moved by a plain return.
    return app.Open(
        [&](engine::Backend& backend) {
          Build(backend);
          return std::move(engine_);
        },
        no_window);
  }
  void TearDown() override { engine_.reset(); }
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(WindowTest, OpensTitledAndDrawsOnlyWhenSomethingChanged) {
  sdl::SdlBackend backend{testing_support::Pictures()};
  Build(backend);
  engine_->Step(0);
  EXPECT_EQ(backend.presentedFrames(), 0u) << "nothing is drawn before the window opens";
  backend.Open(*engine_);
  // SDL counts window ids from 1 after its video starts, so this finds the window only if it is
  // the first one since then.
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Five Card Table");
  engine_->Step(0.016f);
  const auto after_first = backend.presentedFrames();
  EXPECT_EQ(after_first, 1u);
  engine_->Step(0.016f);
  engine_->Step(0.016f);
  EXPECT_EQ(backend.presentedFrames(), after_first) << "a still screen is not drawn again";
  engine_->FindObject("panel")->SetAnchoredPosition({10, 0});
  engine_->Step(0.016f);
  EXPECT_EQ(backend.presentedFrames(), after_first + 1);
}

// Clicks land where the picture showed them: a window taller than 16:10
// has bars above and below, a 20:9 one is all picture, wider in logical
// pixels.
TEST_F(WindowTest, ClicksInAResizedWindowMapThroughTheScreensFit) {
  sdl::SdlBackend backend{testing_support::Pictures()};
  Build(backend);
  backend.Open(*engine_);
  SDL_Window* window = SDL_GetWindowFromID(1);
  auto click = [&](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = 1;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
  };
  SDL_SetWindowSize(window, 1280, 920);  // 16:10 and 60 pixels of bar above and below
  // The resize reaches the backend as queued events, so they are handled before the step and the
  // screen size is read after it. At 1280 wide, 16:10 gives a height of 800, and the 120 pixels
  // left over make the two bars.
  for (SDL_Event got; SDL_PollEvent(&got);) backend.Handle(got);
  engine_->Step(0.016f);
  EXPECT_EQ(engine_->screenSize(), (engine::Vec2{1280, 800}));
  click(640, 30);  // in the top bar
  click(640, 70);  // just inside the picture
  for (SDL_Event got; SDL_PollEvent(&got);) backend.Handle(got);
  engine::Input input;
  backend.PollInput(input);
  ASSERT_EQ(input.pointer_events.size(), 2u) << "the press in the bar and its release are dropped";
  EXPECT_NEAR(input.pointer_events[0].position.x, 640, 1);
  // The engine counts y from the bottom: window y 70 is 10 below the picture's top edge at 60, so
  // it comes out as 800 - 10 = 790.
  EXPECT_NEAR(input.pointer_events[0].position.y, 790, 1.5);

  SDL_SetWindowSize(window, 2400, 1080);
  for (SDL_Event got; SDL_PollEvent(&got);) backend.Handle(got);
  engine_->Step(0.016f);
  EXPECT_EQ(engine_->screenSize(), (engine::Vec2{1600, 720}));
  // 2400 by 1080 shows 1600 by 720, at 1.5 window pixels to one logical pixel. The click is thus
  // (1598, 2) from the top left, and 720 - 2 = 718 from the bottom.
  click(2397, 3);
  for (SDL_Event got; SDL_PollEvent(&got);) backend.Handle(got);
  input = {};
  backend.PollInput(input);
  ASSERT_EQ(input.pointer_events.size(), 2u);
  EXPECT_NEAR(input.pointer_events[0].position.x, 1598, 1);
  EXPECT_NEAR(input.pointer_events[0].position.y, 718, 1);
}

// The software path draws into the window's own picture at every size: a
// resize starts it again on the picture SDL makes for the new size (under
// ASan: nothing is drawn into the one SDL let go).
TEST_F(WindowTest, TheSoftwarePathDrawsInTheWindowAtEachSize) {
  sdl::SdlBackend backend{testing_support::Pictures()};
  Build(backend);
  backend.Open(*engine_);
  SDL_Window* window = SDL_GetWindowFromID(1);
  // Asks SDL for the surface at each call, since a resize makes the earlier one invalid. The pitch
  // is in bytes, so the row is found in bytes and the column in 4-byte pixels; the mask leaves the
  // 24 bits of colour.
  auto pixel = [window](int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch)[x] & 0xffffff;
  };
  engine_->Step(0.016f);
  ASSERT_EQ(backend.presentedFrames(), 1u);
  const Uint32 paper = pixel(640, 360);
  EXPECT_NE(paper, 0u) << "the panel is in the window";
  EXPECT_EQ(pixel(640, 100), 0u) << "above the panel";

  SDL_SetWindowSize(window, 1280, 920);  // 16:10, with 60 pixels of bar above and below
  for (SDL_Event got; SDL_PollEvent(&got);) backend.Handle(got);
  engine_->Step(0.016f);
  EXPECT_EQ(backend.presentedFrames(), 2u);
  EXPECT_EQ(pixel(640, 460), paper) << "the panel, in the middle of the resized window";
  EXPECT_EQ(pixel(640, 50), 0u) << "the bar";
  // Moving the panel up by 200 puts its middle on window row 260, which lay outside it before,
  // when it covered rows 360 to 560. Finding paper there shows that the new surface goes on being
  // drawn to, not just once after the resize.
  engine_->FindObject("panel")->SetAnchoredPosition({0, 200});
  engine_->Step(0.016f);
  EXPECT_EQ(backend.presentedFrames(), 3u);
  EXPECT_EQ(pixel(640, 260), paper) << "a change after the resize is shown too";
}

TEST_F(WindowTest, ScreenshotRunSavesTheWindowAndEnds) {
  sdl::WindowApp app{testing_support::Pictures()};
  std::string no_window;
  std::unique_ptr<engine::Engine> engine = Open(app, no_window);
  ASSERT_TRUE(engine && no_window.empty()) << no_window;
  const std::string path = "render-shots/window.png";
  std::filesystem::create_directories("render-shots");
  std::filesystem::remove(path);
  EXPECT_EQ(app.Run(*engine, {path}), 0);
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

// The game's clock starts once the first picture is seen: that picture shows
// the screen as it starts, not a moment into it.
TEST_F(WindowTest, TheFirstFrameShowsTheScreenAtTheClocksStart) {
  sdl::WindowApp app{testing_support::Pictures()};
  std::string no_window;
  std::unique_ptr<engine::Engine> engine = Open(app, no_window);
  ASSERT_TRUE(engine && no_window.empty()) << no_window;
  // Empty until the callback runs, so a callback that is never called is told apart from one
  // called at time 0. The time is compared exactly, since a clock that has not moved is still
  // precisely 0.0.
  std::optional<double> shown_at;
  std::filesystem::create_directories("render-shots");
  EXPECT_EQ(app.Run(*engine, {"render-shots/first.png", [&] { shown_at = engine->time(); }}), 0);
  ASSERT_TRUE(shown_at.has_value());
  EXPECT_EQ(*shown_at, 0.0);
}

// The engine is made while the display is reached: a display that cannot be
// reached still leaves the engine made and says why, and an engine that is
// not made opens no window.
TEST_F(WindowTest, OpeningReportsTheMissingDisplayAndOpensNothingWithoutAnEngine) {
  {
    // A driver name SDL does not know makes its video fail to start. The variable goes back to
    // dummy as soon as Open returns, since the block below and other tests need a display that can
    // be reached.
    setenv("SDL_VIDEODRIVER", "nosuchdisplay", 1);
    sdl::WindowApp app{testing_support::Pictures()};
    std::string no_window;
    std::unique_ptr<engine::Engine> engine = Open(app, no_window);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_NE(engine, nullptr);
    EXPECT_NE(no_window.find("cannot open a window"), std::string::npos) << no_window;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  }
  {
    sdl::WindowApp app{testing_support::Pictures()};
    std::string no_window;
    EXPECT_EQ(app.Open([](engine::Backend&) { return std::unique_ptr<engine::Engine>(); }, no_window), nullptr);
    EXPECT_TRUE(no_window.empty()) << no_window;
    EXPECT_EQ(SDL_GetWindowFromID(1), nullptr) << "no window";
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the display reached meanwhile goes with the window";
}

// Opens the device, which a worker does, and waits for a frame to take it.
void OpenAndTake(sdl::SdlAudio& audio) {
  // Up to 500 frames of 10 ms make the 5 s, with an Update in each. A failed ASSERT returns from
  // this helper alone, so the calling test still goes on to its own checks.
  audio.Open();
  for (int frame = 0; frame < 500 && audio.device() == playback::AudioOutput::Device::kOpening; ++frame) {
    SDL_Delay(10);
    audio.Update();
  }
  ASSERT_NE(audio.device(), playback::AudioOutput::Device::kOpening) << "the device opened within 5 s";
}

TEST_F(WindowTest, MixerGivesEachSourceItsOwnChannelAndGrows) {
  sdl::SdlAudio audio;
  std::vector<std::int16_t> hum(22050, 1000);
  auto music = std::make_shared<playback::AudioClip>("music", 22050, hum);
  audio.Play(50, music, 0.4f, true);  // before the device opens
  audio.Play(51, music, 0.4f, true);
  audio.Stop(51);
  EXPECT_EQ(audio.ChannelOf(50), -1);
  OpenAndTake(audio);
  EXPECT_NE(audio.driver(), "none");
  EXPECT_GE(audio.ChannelOf(50), 0) << "the music waited for the device";
  EXPECT_EQ(audio.ChannelOf(51), -1) << "stopped before it could start";
  std::vector<std::int16_t> beep(4410);
  for (std::size_t i = 0; i < beep.size(); ++i) beep[i] = std::int16_t((i / 20) % 2 ? 8000 : -8000);
  auto clip = std::make_shared<playback::AudioClip>("beep", 22050, beep);
  const int first = audio.channelCount();
  // Three more sources than there are channels, while the music holds one already, so the mixer
  // has to add some: with 8 channels the ids would run from 1 to 11. The set below comes out
  // smaller if two sources share a channel. The ids must stay under 50, the music's own.
  for (playback::AudioOutput::SourceId id = 1; id <= playback::AudioOutput::SourceId(first) + 3; ++id)
    audio.Play(id, clip, 0.5f, false);
  EXPECT_GT(audio.channelCount(), first);
  std::set<int> channels;
  for (playback::AudioOutput::SourceId id = 1; id <= playback::AudioOutput::SourceId(first) + 3; ++id)
    channels.insert(audio.ChannelOf(id));
  EXPECT_EQ(channels.size(), std::size_t(first) + 3);
  audio.Release(2);
  EXPECT_EQ(audio.ChannelOf(2), -1);
  audio.Play(100, clip, 1, true);
  EXPECT_GE(audio.ChannelOf(100), 0) << "a released channel serves the next source";
  auto silent = std::make_shared<playback::AudioClip>("named only", 1.0f);
  audio.Play(101, silent, 1, false);  // nothing to hear, nothing breaks
}

TEST_F(WindowTest, AMusicPieceIsConvertedAsideAndStartsOnceItIs) {
  sdl::SdlAudio audio;
  OpenAndTake(audio);
  auto clip = [](const char* name, float seconds) {
    return std::make_shared<playback::AudioClip>(name, 22050, std::vector<std::int16_t>(std::size_t(seconds * 22050), 500));
  };
  audio.Play(1, clip("beep", 0.5f), 1, false);
  EXPECT_FALSE(audio.IsWaiting(1)) << "a short sound starts at once";
  // The sources from here on share this one clip object of 20 s, 441000 samples, so a single
  // conversion has to serve them all, source 5 included, which comes after it is done.
  const auto piece = clip("piece", 20);
  audio.Play(2, piece, 0.3f, true);
  audio.Play(3, piece, 0.3f, true);
  audio.Play(4, piece, 0.3f, true);
  audio.Stop(4);
  EXPECT_TRUE(audio.IsWaiting(2)) << "a piece waits for its conversion";
  EXPECT_TRUE(audio.IsWaiting(3)) << "and every source that plays it";
  EXPECT_FALSE(audio.IsWaiting(4)) << "stopped meanwhile";
  // Looks after each Update for up to 6 s, 600 frames of 10 ms. It stops in the frame that starts
  // source 2, and source 3 is checked with no further Update, so both must have started in the
  // same one.
  ASSERT_TRUE([&] {
    for (int frame = 0; frame < 600; ++frame) {
      audio.Update();
      if (!audio.IsWaiting(2)) return true;
      SDL_Delay(10);
    }
    return false;
  }());
  EXPECT_FALSE(audio.IsWaiting(3));
  audio.Play(5, piece, 1, true);
  EXPECT_FALSE(audio.IsWaiting(5)) << "converted once, for good";
}

// SDL's disk driver stands in for a sound card: it plays into a file.
TEST_F(WindowTest, TheSoundDeviceIsOpeningUntilOpenedAndOpenOnlyWhenSomethingHearsIt) {
  struct Case {
    const char* driver;
    playback::AudioOutput::Device opened;
  };
  const std::filesystem::path played = 
      std::filesystem::temp_directory_path() / ("fivecard-sound-" + std::to_string(getpid()) + ".raw");
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  // A device that plays into a file counts as open, while the dummy driver, which throws the sound
  // away, counts as absent, although the mixer test above still gets channels on it. Each driver
  // is set before its SdlAudio is made.
  for (const Case& c : {Case{"disk", playback::AudioOutput::Device::kOpen}, Case{"dummy", playback::AudioOutput::Device::kAbsent}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    {
      sdl::SdlAudio audio;
      EXPECT_EQ(audio.device(), playback::AudioOutput::Device::kOpening);
      audio.Open();
      EXPECT_EQ(audio.device(), playback::AudioOutput::Device::kOpening) << "opened aside, not in the frame";
      OpenAndTake(audio);
      EXPECT_EQ(audio.device(), c.opened);
    }
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::filesystem::remove(played);
}

}  // namespace
