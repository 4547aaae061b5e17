#pragma once

// How to play, as a scene editor would hold it: the "?" buttons of the menu
// and of the table, the panel, its pages and what each page shows. Positions
// are offsets of an element's centre from its parent's centre, in logical
// pixels with y up, on a 1280x720 screen; each page is laid out to be read on
// a phone's small screen (800x450 and up): large cards, digits and readouts,
// few words.

#include <array>

#include "platform/engine/Math.h"
#include "rules/Card.h"

namespace screens::rules_layout {

using engine::Color;
using engine::Vec2;

// --- names -------------------------------------------------------------------
inline constexpr const char* kButton = "button_rules";
inline constexpr const char* kButtonSprite = "button_rules";
inline constexpr const char* kPanel = "panel_rules";
inline constexpr const char* kFrame = "rules_frame";
inline constexpr const char* kTitle = "rules_title";
inline constexpr const char* kPagePrefix = "rules_page";  // rules_page0 ...
inline constexpr const char* kPrevious = "rules_previous";
inline constexpr const char* kNext = "rules_next";
inline constexpr const char* kNumber = "rules_number";  // "2/6"
inline constexpr const char* kClose = "rules_close";

// --- the buttons that open it --------------------------------------------------
// On the menu, under the statistics in the right-hand column (from the
// top-right corner), with a label as the other round buttons.
inline constexpr Vec2 kMenuButtonAt{-100, -470};
inline constexpr Vec2 kMenuButtonSize{104, 104};
inline constexpr const char* kMenuButtonLabel = "របៀបលេង";  // how to play
// On the table, beside the way back in the top-right corner.
inline constexpr Vec2 kTableButtonAt{500, 305};
inline constexpr Vec2 kTableButtonSize{72, 72};

// --- the panel -----------------------------------------------------------------
// The frame stands above the middle of the screen, clear of the banner at
// the bottom, as the other panels do.
inline constexpr Vec2 kFrameSize{1120, 600};
inline constexpr float kRaise = 36;
inline constexpr Vec2 kTitleAt{0, -50};  // from the frame's top edge
inline constexpr Vec2 kTitleSize{460, 70};
inline constexpr Vec2 kCloseAt{-30, -30};  // from the frame's top-right corner
// A page is laid out on 1040x470 and drawn a little smaller, to leave room
// for the title and the arrows.
inline constexpr Vec2 kPageAt{0, -2};
inline constexpr Vec2 kPageSize{1040, 470};
inline constexpr float kPageScale = 0.86f;
inline constexpr Vec2 kTurnSize{76, 76};  // the page arrows, in the bottom corners
inline constexpr float kTurnX = 480;
inline constexpr float kTurnY = -250;
inline constexpr float kNumberFont = 32;
inline constexpr Color kText{0.35f, 0.18f, 0.08f, 1};
inline constexpr Color kWin{0.08f, 0.52f, 0.18f, 1};
inline constexpr Color kLose{0.76f, 0.1f, 0.1f, 1};
inline constexpr Color kFelt{0.09f, 0.42f, 0.24f, 1};  // behind the cards, as on the table
inline constexpr const char* kTurnSprite = "guide_next";

// --- what the pages show ---------------------------------------------------------
inline constexpr Vec2 kCard{72, 100};
inline constexpr float kCardStep = 80;
inline constexpr Vec2 kReadout{62, 96};
inline constexpr Vec2 kKindReadout{66, 66};
inline constexpr float kPointsFont = 46;
inline constexpr float kWatersFont = 24;
inline constexpr float kFont = 40;       // the sums and signs
inline constexpr float kSignFont = 52;   // > < =
inline constexpr Vec2 kBoomSize{190, 190};
inline constexpr Vec2 kMarkSize{70, 70};
inline constexpr Vec2 kAvatarSize{64, 64};
inline constexpr Vec2 kLabelSize{480, 62};  // the example's result, as a seat's label
inline constexpr float kLabelFont = 34;

// A card as the pages name it.
struct Shown {
  int value;
  rules::CARDTYPE suit;
};
using rules::CARDTYPE;
inline constexpr Shown C(int value, CARDTYPE suit) { return {value, suit}; }

// The titles, a page each (Khmer, or a sign and the boom's own word).
inline constexpr std::array<const char*, 6> kTitles = {
    "ពិន្ទុ",       // points
    "ទឹក",         // waters
    "ឈ្នះ",        // win
    "BOOM!",
    "ក្រោម ≥ លើ",  // down ≥ up
    "ឧទាហរណ៍",     // example
};

// Page 0, points: the last digit of the sum; tens and faces count nothing.
struct PointsRow {
  std::array<Shown, 3> cards;
  int count;
  const char* sum;
};
inline constexpr std::array<PointsRow, 3> kPointsRows = {{
    {{C(7, CARDTYPE::HEART), C(8, CARDTYPE::PEN)}, 2, "7 + 8 = 15"},
    {{C(10, CARDTYPE::TILES), C(13, CARDTYPE::PEN), C(4, CARDTYPE::HEART)}, 3, "0 + 0 + 4 = 4"},
    {{C(1, CARDTYPE::PEN), C(9, CARDTYPE::TILES)}, 2, "1 + 9 = 10"},
}};
inline constexpr std::array<float, 3> kRowsY3 = {150, 0, -150};

// Page 1, waters: face cards only, three of a kind, one suit, mixed suits.
inline constexpr std::array<std::array<Shown, 3>, 4> kWatersRows = {{
    {C(11, CARDTYPE::HEART), C(12, CARDTYPE::PEN), C(13, CARDTYPE::TILES)},
    {C(4, CARDTYPE::PEN), C(4, CARDTYPE::HEART), C(4, CARDTYPE::TILES)},
    {C(2, CARDTYPE::HEART), C(5, CARDTYPE::HEART), C(9, CARDTYPE::HEART)},
    {C(2, CARDTYPE::HEART), C(5, CARDTYPE::BELL), C(9, CARDTYPE::HEART)},
}};
inline constexpr std::array<float, 4> kRowsY4 = {170, 57, -57, -170};

// Page 2, what beats what: the order, then the winner's own waters.
inline constexpr float kOrderY = 175;
inline constexpr float kOrderStep = 118;
struct Duel {
  std::array<Shown, 3> mine;
  std::array<Shown, 3> theirs;
};
inline constexpr std::array<Duel, 3> kDuels = {{
    {{C(3, CARDTYPE::PEN), C(4, CARDTYPE::PEN)}, {C(2, CARDTYPE::HEART), C(3, CARDTYPE::BELL)}},
    {{C(1, CARDTYPE::HEART), C(1, CARDTYPE::PEN)}, {C(4, CARDTYPE::TILES), C(5, CARDTYPE::TILES)}},
    {{C(2, CARDTYPE::PEN), C(3, CARDTYPE::HEART)}, {C(4, CARDTYPE::PEN), C(1, CARDTYPE::BELL)}},
}};
inline constexpr std::array<float, 3> kDuelsY = {55, -62, -179};

// Page 3, the boom: both groups 8 or more.
inline constexpr std::array<Shown, 3> kBoomDown = {C(11, CARDTYPE::HEART), C(12, CARDTYPE::HEART), C(13, CARDTYPE::PEN)};
inline constexpr std::array<Shown, 2> kBoomUp = {C(5, CARDTYPE::TILES), C(3, CARDTYPE::TILES)};

// Page 4, the down group at least as strong as the up group: refused, then
// the same cards the other way round.
inline constexpr std::array<Shown, 3> kWeakDown = {C(2, CARDTYPE::PEN), C(3, CARDTYPE::HEART), C(13, CARDTYPE::TILES)};
inline constexpr std::array<Shown, 2> kWeakUp = {C(3, CARDTYPE::BELL), C(4, CARDTYPE::HEART)};
inline constexpr std::array<Shown, 3> kStrongDown = {C(3, CARDTYPE::BELL), C(4, CARDTYPE::HEART), C(13, CARDTYPE::TILES)};
inline constexpr std::array<Shown, 2> kStrongUp = {C(2, CARDTYPE::PEN), C(3, CARDTYPE::HEART)};

// Page 5, a game settled against one opponent at 100៛ a water.
inline constexpr std::array<Shown, 3> kMyDown = {C(7, CARDTYPE::PEN), C(8, CARDTYPE::PEN), C(2, CARDTYPE::PEN)};
inline constexpr std::array<Shown, 2> kMyUp = {C(1, CARDTYPE::HEART), C(2, CARDTYPE::BELL)};
inline constexpr std::array<Shown, 3> kTheirDown = {C(5, CARDTYPE::TILES), C(12, CARDTYPE::HEART), C(10, CARDTYPE::BELL)};
inline constexpr std::array<Shown, 2> kTheirUp = {C(6, CARDTYPE::PEN), C(13, CARDTYPE::TILES)};
inline constexpr int kExampleStake = 100;

}  // namespace screens::rules_layout
