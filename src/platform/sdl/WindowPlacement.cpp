/*
 * Turns the displays' areas and the last run's stored numbers into the rectangle a window should
 * open with. Choose takes what Load returned if it still lies inside a display, and otherwise has
 * Fitted compute a fresh one. Save goes through Load too, so a stored record that Load refuses
 * counts as different and is written over.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>

#include "platform/engine/Store.h"
#include "platform/sdl/SdlConfig.h"

namespace sdl {
namespace {

// The store's keys.
constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kFullScreen = "WindowFullScreen";

}  // namespace

// With a 1920x1040 area and a top border of 30, the room is 1920x1010. The height allows a width
// of 1795, whose height is 1009, and the inside lands at x 62, y 30. Borders larger than the area
// leave a room of zero rather than a negative size.
SDL_Rect WindowPlacement::Fitted(SDL_Rect area, WindowBorders borders) {
  const int room_w = std::max(0, area.w - borders.left - borders.right);
  const int room_h = std::max(0, area.h - borders.top - borders.bottom);
  // Whole pixels, never more than the room: the width that the height
  // allows, and the height of that width.
  const int w = std::min(room_w, room_h * config::kLogicalWidth / config::kLogicalHeight);
  const int h = w * config::kLogicalHeight / config::kLogicalWidth;
  return {area.x + borders.left + (room_w - w) / 2, area.y + borders.top + (room_h - h) / 2, w, h};
}

// Edges may touch the area's edges. A window straddling two displays fits neither, and an empty
// list fits nothing.
bool WindowPlacement::FitsOneOf(SDL_Rect windowed, const std::vector<SDL_Rect>& areas) {
  return std::any_of(areas.begin(), areas.end(), [&](const SDL_Rect& a) {
    return windowed.x >= a.x && windowed.y >= a.y && windowed.x + windowed.w <= a.x + a.w &&
           windowed.y + windowed.h <= a.y + a.h;
  });
}

// One missing key rejects the whole record, so a partly written one is not mixed with defaults.
std::optional<WindowPlacement> WindowPlacement::Load(const engine::IntStore& store) {
  for (const char* key : {kX, kY, kWidth, kHeight, kFullScreen})
    if (!store.HasKey(key)) return std::nullopt;
  WindowPlacement placement;
  placement.windowed = {store.GetInt(kX, 0), store.GetInt(kY, 0), store.GetInt(kWidth, 0), store.GetInt(kHeight, 0)};
  placement.full_screen = store.GetInt(kFullScreen, 0) == 1;
  if (placement.windowed.w < config::kSmallestWindowWidth || placement.windowed.h < config::kSmallestWindowHeight)
    return std::nullopt;
  return placement;
}

void WindowPlacement::Save(engine::IntStore& store) const {
  // Only what changed is written: each write is made durable on its own.
  const std::optional<WindowPlacement> kept = Load(store);
  if (kept && *kept == *this) return;
  store.SetInt(kX, windowed.x);
  store.SetInt(kY, windowed.y);
  store.SetInt(kWidth, windowed.w);
  store.SetInt(kHeight, windowed.h);
  store.SetInt(kFullScreen, full_screen ? 1 : 0);
}

std::optional<WindowPlacement> WindowPlacement::Choose(const std::optional<WindowPlacement>& last,
                                                       const std::vector<SDL_Rect>& usable) {
  // The last placement is returned whole, with its full-screen flag; a freshly fitted one starts
  // windowed and allows for no borders.
  if (last && FitsOneOf(last->windowed, usable)) return last;
  if (usable.empty()) return std::nullopt;
  return WindowPlacement{Fitted(usable.front()), false};
}

bool WindowPlacement::operator==(const WindowPlacement& other) const {
  return SDL_RectEquals(&windowed, &other.windowed) && full_screen == other.full_screen;
}

}  // namespace sdl
