#pragma once

#include <cstdint>

// Which screen or panel is in front; every back-key handler acts only in its
// own state.
enum class GameState : std::int32_t {
  HOME = 0,
  MOREGAME = 1,
  EXAMRESAULT = 2,
  GAMEPLAY = 3,
  SETTING = 4,
  GEMEOVER_VIDEO = 5,
  GAMEOVER = 6,
  MODESELECT = 7,
};

// The value's name as written above, for logs and automation dumps.
const char* GameStateName(GameState state);
