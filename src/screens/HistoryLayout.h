#pragma once

#include <array>

#include "platform/engine/Math.h"
#include "screens/MenuLayout.h"

// The panels of the games kept, on the "Menu" screen, as a scene editor
// would hold them: the statistics with the plot of the money, the history
// of the last games, and one past game's table. Element names are read and
// tapped by the automation (docs/automation.md); positions are from the
// centre of the element's parent unless said otherwise, in logical pixels
// (y up).
namespace screens::history_layout {

using engine::Color;
using engine::Vec2;

inline constexpr Color kWin{0.08f, 0.52f, 0.18f, 1};
inline constexpr Color kLose{0.76f, 0.1f, 0.1f, 1};
inline constexpr Color kEven = menu_layout::kPanelTextColor;
inline constexpr Color kFigure = menu_layout::kPanelTextColor;
// The frames stand above the middle of the screen, clear of the banner at
// the bottom.
inline constexpr float kRaise = 36;

// --- the menu's button ------------------------------------------------------
// clang-format off
inline constexpr menu_layout::IconButton kStatisticsButton{
    "button_statistics", "button_stats", "ស្ថិតិ", {1, 1}, {-100, -290}, {104, 104}};  // statistics
// clang-format on

// --- the statistics panel -----------------------------------------------------
inline constexpr const char* kStatisticsPanel = "panel_statistics";
inline constexpr const char* kStatisticsFrame = "statistics_frame";
inline constexpr Vec2 kStatisticsFrameSize{1200, 620};
inline constexpr const char* kStatisticsTitle = "statistics_title";
inline constexpr const char* kStatisticsTitleText = "ស្ថិតិ";  // statistics
inline constexpr Vec2 kTitleAt{0, -50};                     // from the frame's top edge
inline constexpr Vec2 kTitleSize{420, 70};
inline constexpr const char* kStatisticsClose = "statistics_close";
inline constexpr Vec2 kCloseAt{-30, -30};  // from the frame's top-right corner

// A figure: its picture and, right of it (or under it), its number. A
// figure right of its picture has a short word over the number ("_label"):
// what it counts. The settlements' badges carry their own words.
struct Figure {
  const char* name;
  const char* sprite;
  Vec2 icon_at;
  Vec2 icon_size;
  float text_width;
  bool under = false;
  const char* label = nullptr;  // Khmer
};
inline constexpr float kFigureFont = 42;
inline constexpr float kFigureLabelFont = 19;
inline constexpr float kFigureLabelRise = 25;  // the word over the figure's middle
inline constexpr float kFigureNumberDrop = 9;  // the number under it
inline constexpr Color kFigureLabel{0.35f, 0.18f, 0.08f, 0.75f};
inline constexpr float kFigureUnderFont = 34;
inline constexpr float kFigureGap = 12;  // between a picture and its number
inline constexpr Figure kGames{"stats_games", "card_back", {-520, 182}, {46, 64}, 300, false, "ល្បែង"};  // games
// The settlements won, drawn and lost: three columns, wide enough for
// tens of thousands.
inline constexpr Figure kWon{"stats_won", "win", {-500, 116}, {54, 54}, 126, true};
inline constexpr Figure kDrawn{"stats_drawn", "draw", {-370, 116}, {54, 54}, 126, true};
inline constexpr Figure kLost{"stats_lost", "lose", {-240, 116}, {54, 54}, 126, true};
inline constexpr Figure kNet{"stats_net", "coin", {-520, -8}, {58, 58}, 330, false, "សរុប"};  // total
inline constexpr Figure kBiggestWin{"stats_biggest_win", "badge_up", {-520, -84}, {58, 58}, 330, false, "ឈ្នះធំ"};  // big win
inline constexpr Figure kBiggestLoss{"stats_biggest_loss", "badge_down", {-520, -160}, {58, 58}, 330, false,
                                     "ចាញ់ធំ"};  // big loss
inline constexpr Figure kBooms{"stats_booms", "boom", {-520, -240}, {68, 68}, 100, false, "បូម"};  // boom
inline constexpr Figure kBestSplits{"stats_best_splits", "button_hint", {-365, -240}, {58, 58}, 170, false,
                                    "ល្អបំផុត"};  // the best
inline constexpr const char* kIconSuffix = "_icon";

inline constexpr const char* kPlot = "statistics_plot";
inline constexpr const char* kPlotSprite = "score_frame";
inline constexpr Vec2 kPlotAt{200, 12};
inline constexpr Vec2 kPlotSize{720, 400};

// The history button, in the frame's lower-right corner, its label to its left.
inline constexpr const char* kHistoryButton = "statistics_history";
inline constexpr const char* kHistoryButtonSprite = "button_history";
inline constexpr const char* kHistoryButtonText = "ប្រវត្តិ";  // history
inline constexpr Vec2 kHistoryButtonAt{-80, 66};            // from the frame's lower-right corner
inline constexpr Vec2 kHistoryButtonSize{88, 88};
inline constexpr Vec2 kHistoryLabelSize{160, 50};

// --- the history --------------------------------------------------------------
inline constexpr const char* kHistoryPanel = "panel_history";
inline constexpr const char* kHistoryFrame = "history_frame";
inline constexpr Vec2 kHistoryFrameSize{900, 620};
inline constexpr const char* kHistoryTitle = "history_title";
inline constexpr const char* kHistoryTitleText = "ប្រវត្តិ";  // history
inline constexpr const char* kHistoryClose = "history_close";
inline constexpr const char* kHistoryViewport = "history_viewport";
inline constexpr Vec2 kHistoryViewportAt{0, -38};
inline constexpr Vec2 kHistoryViewportSize{840, 500};
inline constexpr const char* kHistoryContent = "history_content";
// The rows are "history_row0" (the newest) to "history_row49", each with the
// texts "<row>_time", "<row>_stake" (beside "<row>_chip") and "<row>_result".
inline constexpr const char* kHistoryRowPrefix = "history_row";
inline constexpr float kRowHeight = 76;
inline constexpr Vec2 kRowSize{820, 66};
inline constexpr const char* kRowSprite = "overlay";
inline constexpr Color kRowTint{0.55f, 0.36f, 0.12f, 0.12f};
inline constexpr Color kRowTintOther{0.55f, 0.36f, 0.12f, 0.22f};  // every other row
inline constexpr float kRowFont = 30;
inline constexpr float kTimeX = -390;  // left edges
inline constexpr float kTimeWidth = 310;
inline constexpr float kChipX = -40;  // centre
inline constexpr Vec2 kChipSize{42, 42};
inline constexpr float kStakeX = -10;  // left edge
inline constexpr float kStakeWidth = 200;
inline constexpr float kResultRight = 395;
inline constexpr float kResultWidth = 200;

// --- one past game ----------------------------------------------------------------
inline constexpr const char* kPastPanel = "panel_past_game";
inline constexpr const char* kPastFrame = "past_frame";
inline constexpr const char* kPastFrameSprite = "past_felt";  // the table, as the game ended on it
inline constexpr Vec2 kPastFrameSize{1140, 636};
inline constexpr const char* kPastTitle = "past_title";
inline constexpr Vec2 kPastTitleSize{460, 64};
inline constexpr float kPastTitleFont = 28;
inline constexpr const char* kPastClose = "past_close";
// The past game opens over the statistics, whose frame is larger on one side
// and smaller on the other: its close button stands exactly on theirs, so
// that one close button shows, not one peeking out from under the other.
inline constexpr Vec2 kPastCloseAt{(kStatisticsFrameSize.x - kPastFrameSize.x) / 2 + kCloseAt.x,
                                   (kStatisticsFrameSize.y - kPastFrameSize.y) / 2 + kCloseAt.y};
inline constexpr const char* kPastReplay = "past_replay";
inline constexpr const char* kReplaySprite = "button_replay";
inline constexpr Vec2 kPastReplayAt{70, -52};  // from the frame's top-left corner
inline constexpr Vec2 kPastReplaySize{74, 74};
inline constexpr const char* kPastStake = "past_stake";  // beside "past_stake_chip"
inline constexpr Vec2 kPastStakeChipAt{150, -52};        // from the frame's top-left corner
inline constexpr const char* kPastTotal = "past_total";
inline constexpr Vec2 kPastTotalAt{-225, -52};  // from the frame's top-right corner
inline constexpr Vec2 kPastTotalSize{240, 60};
inline constexpr float kPastTotalFont = 34;
inline constexpr Color kPastText{1.0f, 0.86f, 0.35f, 1};  // gold on the felt
inline constexpr Color kPastWin{0.55f, 1.0f, 0.55f, 1};
inline constexpr Color kPastLose{1.0f, 0.5f, 0.45f, 1};

// A seat on the panel: "past_seat0" the player, "past_seat1" to
// "past_seat3" the opponents, "past_best" the best split. Each has
// "<seat>_down0".. and "<seat>_up0".. card slots, the readouts
// "<seat>_down_score" and "<seat>_up_score", "<seat>_boom", and
// "<seat>_result": an opponent's result, or a split's expected waters.
struct PastSeatShape {
  Vec2 size;
  Vec2 card;
  float card_step;
  float rows_left;  // the first card's centre
  float up_y, down_y;
  float score_x;
  Vec2 score;
  Vec2 avatar_at;
  float avatar_size;
  Vec2 boom_at;
  float boom_size;
  Vec2 result_at;
  Vec2 result_size;
  float result_font;
};
inline constexpr PastSeatShape kOpponentShape{
    {350, 236}, {50, 70}, 56, -100, 50, -32, 112, {44, 70}, {-150, 86}, 46, {150, -32}, 50, {0, -96}, {320, 34}, 21};
inline constexpr PastSeatShape kPlayerShape{{540, 252}, {60, 84}, 67,         -170, 56,        -46,       80, {52, 84},
                                            {-235, 92}, 50,       {210, -46}, 66,   {170, 56}, {124, 46}, 26};
struct PastSeatPlace {
  const char* name;
  const char* frame;
  const char* avatar;
  const PastSeatShape* shape;
  Vec2 at;
};
inline constexpr std::array<PastSeatPlace, 4> kPastSeats = {{
    {"past_seat0", "seat_frame_player", "avatar_player", &kPlayerShape, {-278, -166}},
    {"past_seat1", "seat_frame", "avatar_1", &kOpponentShape, {-368, 118}},
    {"past_seat2", "seat_frame", "avatar_2", &kOpponentShape, {0, 118}},
    {"past_seat3", "seat_frame", "avatar_3", &kOpponentShape, {368, 118}},
}};
inline constexpr PastSeatPlace kPastBest{"past_best", "seat_frame", "button_hint", &kPlayerShape, {278, -166}};
inline constexpr int kDownSlots = 4;  // an opponent's four of a kind
inline constexpr int kUpSlots = 2;
inline constexpr const char* kBadgeSuffix = "_badge";  // an opponent's win, lose or draw
inline constexpr Vec2 kBadgeAt{148, 86};
inline constexpr float kBadgeSize = 48;
inline constexpr const char* kBestPlayed = "past_best_played";  // the split played was the best
inline constexpr const char* kBestPlayedSprite = "mark_valid";
inline constexpr Vec2 kBestPlayedAt{252, 56};  // right of the best split's expected waters
inline constexpr float kBestPlayedSize = 44;
inline constexpr const char* kResultFrame = "label_frame";
inline constexpr Color kLightText{1, 1, 1, 1};
inline constexpr float kReadoutPointsFont = 32;
inline constexpr float kReadoutWatersFont = 16;

}  // namespace screens::history_layout
