#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <optional>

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

namespace {

const art::Catalogue kPictures{};

// A headless engine half a second after `screen` has loaded.
class Loaded {
 public:
  explicit Loaded(const char* screen, std::optional<std::uint64_t> seed = std::nullopt) {
    engine::EngineOptions options;
    options.seed = seed;
    options.echo_log = false;
    engine_ = std::make_unique<engine::Engine>(backend_, std::make_unique<engine::MemoryStore>(), options);
    screens::RegisterScreens(*engine_);
    engine_->LoadScreen(screen);
    for (int i = 0; i < 30; ++i) engine_->Step(engine::HeadlessBackend::kFrame);
  }
  engine::Engine& engine() { return *engine_; }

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
  for (auto _ : state) benchmark::DoNotOptimize(painter.PaintSprite(name));
}
BENCHMARK_CAPTURE(BM_PaintSprite, felt, "table_felt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprite, card, "card_12_HEART")->Unit(benchmark::kMillisecond);

// The menu's wheel turned into the screen, as every frame of the menu does:
// 540 pixels across, a little further each time.
void BM_TurnWheel(benchmark::State& state) {
  sdl::FontLibrary fonts;
  sdl::Painter painter(fonts, kPictures, 0);
  const std::optional<render::Picture> wheel = painter.PaintSprite("wheel");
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
