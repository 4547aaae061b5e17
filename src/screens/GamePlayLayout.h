#pragma once

// The "GamePlay" screen as a scene editor would hold it: element names (the
// automation commands and the tests tap and read them), sizes, positions and
// texts. Positions are offsets of an element's centre from its parent's
// centre, in logical pixels with y up, on a 1280x720 screen.

#include <array>

#include "platform/engine/Math.h"

namespace screens::gameplay {

using engine::Color;
using engine::Vec2;

// --- names ---------------------------------------------------------------
inline constexpr const char* kTable = "table";
inline constexpr const char* kGameManager = "game_manager";
inline constexpr const char* kMoneyPanel = "money_panel";
inline constexpr const char* kMoneyText = "money_text";
inline constexpr const char* kStakePanel = "stake_panel";
inline constexpr const char* kStakeText = "stake_text";
inline constexpr const char* kBackButton = "button_back";
inline constexpr const char* kAlertPanel = "alert_panel";
inline constexpr const char* kAlertText = "alert_text";
inline constexpr const char* kResultsPanel = "results_panel";
inline constexpr const char* kResultsBox = "results_box";
inline constexpr const char* kResultsTitle = "results_title";
inline constexpr const char* kPlayAgainButton = "button_play_again";
inline constexpr const char* kResultsBackButton = "button_results_back";
// Per seat N (0 the player, 1 to 3 the opponents): "seatN" is the seat (an
// opponent's is its tap target), with "seatN_avatar", "seatN_down" holding
// "seatN_down0".., "seatN_up" holding "seatN_up0".., "seatN_boom" (the boom
// mark), "seatN_result" (the win, lose or draw image) and "seatN_label"
// holding "seatN_label_text" (the settled result).
// Per opponent N: "resultN_name" and "resultN_text" on the results panel.

// --- pictures --------------------------------------------------------------
inline constexpr const char* kCardBack = "card_back";
inline constexpr const char* kSpriteWin = "win";
inline constexpr const char* kSpriteLose = "lose";
inline constexpr const char* kSpriteDraw = "draw";
inline constexpr const char* kSpriteBoom = "boom";

// --- texts (Khmer) -----------------------------------------------------------
inline constexpr const char* kAlertMessage = "សន្លឹកបៀខាងក្រោមត្រូវតែធំជាង ឬស្មើសន្លឹកបៀខាងលើ";
inline constexpr const char* kResultsTitleText = "លទ្ធផល";
inline constexpr const char* kPlayAgainText = "លេងម្ដងទៀត";
inline constexpr const char* kResultsBackText = "ម៉ឺនុយ";
inline constexpr std::array<const char*, 3> kOpponentNames = {"គូប្រកួត ១", "គូប្រកួត ២", "គូប្រកួត ៣"};

// --- seats -----------------------------------------------------------------
struct SeatLayout {
  Vec2 at;
  Vec2 size;
  Vec2 card;
  int down_slots;
  int up_slots;
  float down_y;  // row centres, relative to the seat
  float up_y;
  float gap;     // between the cards of a row
  const char* frame;
  const char* avatar;
};

inline constexpr std::array<SeatLayout, 4> kSeats = {{
    {{0, -205}, {640, 290}, {90, 126}, 5, 2, -68, 70, 14, "seat_frame_player", "avatar_player"},
    {{-470, 60}, {300, 230}, {64, 90}, 3, 2, -55, 55, 8, "seat_frame", "avatar_1"},
    {{0, 235}, {300, 230}, {64, 90}, 3, 2, -55, 55, 8, "seat_frame", "avatar_2"},
    {{470, 60}, {300, 230}, {64, 90}, 3, 2, -55, 55, 8, "seat_frame", "avatar_3"},
}};
inline constexpr Vec2 kAvatarSize{56, 56};
inline constexpr Vec2 kBoomSize{120, 120};
inline constexpr Vec2 kResultSize{96, 96};
inline constexpr Vec2 kLabelSize{220, 40};
inline constexpr float kLabelBelow = 24;  // gap between a seat and its result label
inline constexpr float kLabelFont = 24;

// --- top bar ---------------------------------------------------------------
inline constexpr Vec2 kMoneyAt{-520, 325};
inline constexpr Vec2 kStakeAt{-520, 270};
inline constexpr Vec2 kBarSize{220, 46};
inline constexpr Vec2 kBarIconSize{34, 34};
inline constexpr const char* kMoneyIcon = "coin";
inline constexpr const char* kStakeIcon = "chip";
inline constexpr float kBarFont = 26;
inline constexpr Vec2 kBackAt{590, 305};
inline constexpr Vec2 kBackSize{72, 72};

// --- panels ----------------------------------------------------------------
inline constexpr Color kDim{0, 0, 0, 0.55f};
inline constexpr Color kTextDark{0.25f, 0.15f, 0.05f, 1};
inline constexpr Color kTextLight{1, 1, 1, 1};
inline constexpr Vec2 kAlertAt{0, 40};
inline constexpr Vec2 kAlertSize{560, 150};
inline constexpr float kAlertFont = 28;
inline constexpr Vec2 kResultsBoxSize{600, 440};
inline constexpr float kResultsTitleY = 170;
inline constexpr float kResultsFirstRowY = 90;
inline constexpr float kResultsRowStep = 60;
inline constexpr float kResultsNameX = -120;
inline constexpr float kResultsValueX = 110;
inline constexpr Vec2 kResultsRowSize{230, 48};
inline constexpr float kResultsFont = 28;
inline constexpr Vec2 kPanelButtonSize{220, 70};
inline constexpr float kPanelButtonY = -150;
inline constexpr float kPanelButtonX = 130;

}  // namespace screens::gameplay
