#pragma once

#include <optional>
#include <vector>

#include <SDL_rect.h>

namespace engine {
class IntStore;
}

namespace sdl {

// The window's frame as the desktop draws it, in pixels on each side.
struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where the window is and how big: the inside of the window when it is not
// full screen (the title bar and frame are the desktop's), and whether it is
// full screen. It is kept in the store between runs, so that the game opens
// as it was left, as long as that still fits one of the displays.
struct WindowPlacement {
  SDL_Rect windowed{};  // in screen pixels
  bool full_screen = false;

  // The largest window of the game's shape (16:9) whose inside and
  // `borders` fit `area`, centred in it.
  static SDL_Rect Fitted(SDL_Rect area, WindowBorders borders = {});
  // Whether the inside of `windowed` lies wholly in one of `areas`.
  static bool FitsOneOf(SDL_Rect windowed, const std::vector<SDL_Rect>& areas);

  // The last run's placement, or nothing when none was kept or what was
  // kept cannot be a window.
  static std::optional<WindowPlacement> Load(const engine::IntStore& store);
  // Keeps it; throws std::runtime_error when the store cannot.
  void Save(engine::IntStore& store) const;

  // The placement to open with: the last run's when it still fits one of
  // `usable` (the displays' usable areas, the first one the main display's),
  // else the largest window that fits the first of them. Nothing when
  // nothing is known of the displays.
  static std::optional<WindowPlacement> Choose(const std::optional<WindowPlacement>& last,
                                               const std::vector<SDL_Rect>& usable);

  bool operator==(const WindowPlacement& other) const;
};

}  // namespace sdl
