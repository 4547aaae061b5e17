#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "art/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/ChangedRects.h"
#include "platform/render/DisplayListBuilder.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TurnedBlit.h"
#include "screens/Screens.h"
#include "util/Motion.h"

namespace {

const art::Catalogue kPictures{};

// A headless engine half a second after `screen` has loaded, laid out for
// an output of `width` x `height` pixels, its motions at `speed`.
class Loaded {
 public:
  explicit Loaded(const char* screen, std::optional<std::uint64_t> seed = std::nullopt, int width = 1280,
                  int height = 720, util::MotionSpeed speed = util::MotionSpeed::Off) {
    engine::EngineOptions options;
    options.seed = seed;
    options.echo_log = false;
    engine_ = std::make_unique<engine::Engine>(backend_, std::make_unique<engine::MemoryStore>(), options);
    engine_->SetOutputSize(width, height);
    engine_->Service<util::Motion>().SetSpeed(speed);
    screens::RegisterScreens(*engine_);
    engine_->LoadScreen(screen);
    for (int i = 0; i < 30; ++i) engine_->Step(engine::HeadlessBackend::kFrame);
  }
  engine::Engine& engine() { return *engine_; }
  // Taps the element `name` in the next frame.
  void Tap(const char* name) {
    if (engine::HostObject* element = engine_->FindObject(name)) backend_.QueueTap(engine::ScreenCenter(*element));
  }

 private:
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Engine> engine_;
};

// The dealt table, as the software renderer draws it in a frame where
// something moved: every card, seat and label, text from the cache.
void BM_DrawTable(benchmark::State& state) {
  Loaded table("GamePlay", 7);
  engine::Engine& engine = table.engine();
  sdl::OffscreenRenderer offscreen(kPictures);
  offscreen.Draw(engine);  // pictures drawn and text rendered once
  for (auto _ : state) offscreen.Draw(engine);
}
BENCHMARK(BM_DrawTable)->Unit(benchmark::kMillisecond);

// The menu, whose wheel turns and play button pulses in every frame.
void BM_DrawMenu(benchmark::State& state) {
  Loaded menu("Menu");
  engine::Engine& engine = menu.engine();
  sdl::OffscreenRenderer offscreen(kPictures);
  offscreen.Draw(engine);
  const bool changes_only = state.range(0) != 0;
  for (auto _ : state) {
    engine.Step(engine::HeadlessBackend::kFrame);
    if (changes_only) offscreen.DrawChanges(engine);
    else offscreen.Draw(engine);
  }
}
// 0: the whole picture; 1: only what changed, as the software path draws it.
BENCHMARK(BM_DrawMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frames a player's taps set moving, drawn as the software path draws
// them (only what changed) at an output of the two arguments' size: each
// step of `taps` is a tap and `seconds` of frames at normal speed. Times
// each frame's game step and drawing apart; the counters give the worst
// frame's and the mean.
void FramesAfterTaps(benchmark::State& state, const char* screen, std::vector<const char*> taps, float seconds) {
  const int width = int(state.range(0)), height = int(state.range(1));
  double worst_step = 0, worst_draw = 0, draw_sum = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Loaded loaded(screen, 7, width, height, util::MotionSpeed::Normal);
    engine::Engine& engine = loaded.engine();
    sdl::OffscreenRenderer offscreen(kPictures, width, height, SDL_PIXELFORMAT_RGB888);
    for (int i = 0; i < 60; ++i) engine.Step(engine::HeadlessBackend::kFrame);  // dealt, turned, still
    offscreen.Draw(engine);
    state.ResumeTiming();
    for (const char* name : taps) {
      loaded.Tap(name);
      for (int i = 0; i < int(seconds * 60); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step(engine::HeadlessBackend::kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        offscreen.DrawChanges(engine);
        const auto t2 = std::chrono::steady_clock::now();
        const double step = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double draw = std::chrono::duration<double, std::milli>(t2 - t1).count();
        worst_step = std::max(worst_step, step);
        worst_draw = std::max(worst_draw, draw);
        draw_sum += draw;
        ++frames;
      }
    }
  }
  state.counters["worst_step_ms"] = worst_step;
  state.counters["worst_draw_ms"] = worst_draw;
  state.counters["mean_draw_ms"] = frames ? draw_sum / double(frames) : 0;
}

// The player's two cards up, then the three opponents opened one after the
// other: their cards flip, their scores grow in, the alert and the boom come.
void BM_FramesOfTheFlips(benchmark::State& state) {
  FramesAfterTaps(state, "GamePlay", {"seat0_down0", "seat0_down1", "seat1", "seat2", "seat3"}, 1.2f);
}
BENCHMARK(BM_FramesOfTheFlips)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(3);

// The menu's panels grown in one after the other.
void BM_FramesOfThePanels(benchmark::State& state) {
  FramesAfterTaps(state, "Menu",
                  {"button_statistics", "statistics_close", "button_settings", "setting_close", "button_play",
                   "stake_close", "button_rules", "rules_close"},
                  0.6f);
}
BENCHMARK(BM_FramesOfThePanels)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(3);

// The table's display list made from its element tree and compared with
// the last frame's, the work every frame starts with.
void BM_ListAndDiffTable(benchmark::State& state) {
  Loaded table("GamePlay", 7);
  engine::Engine& engine = table.engine();
  render::DisplayList last = render::BuildDisplayList(engine);
  for (auto _ : state) {
    render::DisplayList list = render::BuildDisplayList(engine);
    benchmark::DoNotOptimize(render::ChangedRects(last, list));
    last = std::move(list);
  }
}
BENCHMARK(BM_ListAndDiffTable)->Unit(benchmark::kMicrosecond);

// Breaking a Khmer sentence into lines, the work of a text that changed.
void BM_KhmerLineBreaks(benchmark::State& state) {
  const std::string text = "សន្លឹកបៀខាងក្រោមត្រូវតែធំជាង ឬស្មើសន្លឹកបៀខាងលើ";
  const sdl::TextMetrics metrics{[](const std::string& s, int px) { return int(s.size()) * px / 4; },
                                 [](int px) { return px; }};
  for (auto _ : state) benchmark::DoNotOptimize(sdl::LayOutText(text, 28, 9, 300, 120, metrics));
}
BENCHMARK(BM_KhmerLineBreaks);

// The pictures the first frame waits for: the table's felt (the largest,
// which the others are painted beside) and one card face.
void BM_PaintSprite(benchmark::State& state, const char* name) {
  sdl::FontLibrary fonts;
  sdl::Painter painter(fonts, kPictures, 0);
  for (auto _ : state) benchmark::DoNotOptimize(painter.PaintSprite(name, sdl::PictureOutput{}));
}
BENCHMARK_CAPTURE(BM_PaintSprite, felt, "table_felt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprite, card, "card_12_HEART")->Unit(benchmark::kMillisecond);

// The menu's wheel turned into the screen, as every frame of the menu does:
// 540 pixels across, a little further each time.
void BM_TurnWheel(benchmark::State& state) {
  sdl::FontLibrary fonts;
  sdl::Painter painter(fonts, kPictures, 0);
  const std::optional<render::Picture> wheel = painter.PaintSprite("wheel", sdl::PictureOutput{});
  const int size = 540;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* painted = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(wheel->image.pixels.data()),
                                                            wheel->image.width, wheel->image.height, 32,
                                                            wheel->image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SoftStretchLinear(painted, nullptr, source, nullptr);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  const unsigned char plain[4] = {255, 255, 255, 255};
  const SDL_Rect all{0, 0, 1280, 720}, whole{0, 0, size, size};
  const float reach = size / 2.0f;
  float angle = 0;
  for (auto _ : state) {
    angle += 0.008f;
    const float c = std::cos(angle), s = std::sin(angle);
    // Screen pixels to the wheel's, about its centre at (640, 360).
    const engine::Affine2 to_source{{size / 2.0f - c * 640 - s * 360, size / 2.0f + s * 640 - c * 360}, {c, -s}, {s, c}};
    engine::Affine2 to_screen;
    to_source.Invert(to_screen);
    const engine::Vec2 corners[4] = {to_screen.Apply({0, 0}), to_screen.Apply({float(size), 0}),
                                     to_screen.Apply({0, float(size)}), to_screen.Apply({float(size), float(size)})};
    sdl::DrawTurned(*screen, all, *source, whole, to_source, corners, plain, reach);
  }
  SDL_FreeSurface(screen);
  SDL_FreeSurface(painted);
  SDL_FreeSurface(source);
}
BENCHMARK(BM_TurnWheel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
