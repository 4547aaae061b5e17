/*
 * Gives each state its name as a string literal, which callers need not free; a number outside the
 * enum gives "?".
 */
#include "app/GameState.h"

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::HOME: return "HOME";
    case GameState::MOREGAME: return "MOREGAME";
    case GameState::EXAMRESAULT: return "EXAMRESAULT";
    case GameState::GAMEPLAY: return "GAMEPLAY";
    case GameState::SETTING: return "SETTING";
    case GameState::GEMEOVER_VIDEO: return "GEMEOVER_VIDEO";
    case GameState::GAMEOVER: return "GAMEOVER";
    case GameState::MODESELECT: return "MODESELECT";
  }
  return "?";
}
