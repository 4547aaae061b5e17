#pragma once

// The "GamePlay" screen as a scene editor would hold it: element names (the
// automation commands and the tests tap and read them), sizes, positions and
// texts. Positions are offsets of an element's centre from its parent's
// centre, in logical pixels with y up, on a 1280x720 screen. On a wider or
// taller screen the table keeps its middle (the seats, the deck, the
// panels) as it is and the felt fills the screen; what belongs to an edge
// says which (kTopLeft...) and keeps its distance from it.

#include <array>

#include "audio/AudioConfig.h"
#include "platform/engine/Math.h"

namespace screens::gameplay {

using engine::Color;
using engine::Vec2;

// The screen the positions are written for, and the edges an element may
// belong to (its anchor on the screen).
inline constexpr Vec2 kDesignScreen{1280, 720};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomRight{1, 0};

// The table's music: quieter than the menu's, behind the cards.
inline constexpr const char* kMusic = audio::config::kMusicKhim;

// What the table shows from its first frames (the deal, the guide's first
// step), painted ahead while the menu is up, so that the table opens without
// painting them.
inline constexpr std::array<const char*, 19> kPaintedAhead = {
    "table_felt", "card_back", "card_slot", "seat_frame", "seat_frame_player", "avatar_1", "avatar_2",
    "avatar_3", "avatar_player", "label_frame", "panel_dark", "coin", "chip", "button_back",
    "button_hint", "button_rules", "guide_arrow", "guide_skip", "guide_next"};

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
inline constexpr const char* kArrangementMark = "arrangement_mark";
inline constexpr const char* kAlertReason = "alert_reason";
inline constexpr const char* kAlertDownScore = "alert_down_score";
inline constexpr const char* kAlertUpScore = "alert_up_score";
inline constexpr const char* kAlertSign = "alert_reason_sign";
inline constexpr const char* kHintButton = "button_hint";
inline constexpr const char* kHintValue = "hint_value";
inline constexpr const char* kHintValueText = "hint_value_text";
inline constexpr const char* kHintValueMark = "hint_value_mark";
inline constexpr const char* kResultTotalName = "result_total_name";
inline constexpr const char* kResultTotalText = "result_total_text";
inline constexpr const char* kResultSplit = "result_split";
inline constexpr const char* kResultPlayedIcon = "result_played_icon";
inline constexpr const char* kResultPlayedText = "result_played_text";
inline constexpr const char* kResultBestIcon = "result_best_icon";
inline constexpr const char* kResultBestText = "result_best_text";
inline constexpr const char* kResultBestMark = "result_best_mark";
inline constexpr const char* kResultPlayedMark = "result_played_mark";
inline constexpr const char* kResultsRule = "results_rule";
inline constexpr const char* kResultsPractice = "results_practice";
inline constexpr const char* kDeck = "deck";  // the pile the cards fly from, shown while they are dealt
// Per seat N (0 the player, 1 to 3 the opponents): "seatN" is the seat (an
// opponent's is its tap target), with "seatN_avatar", "seatN_down" holding
// "seatN_down0".., "seatN_up" holding "seatN_up0".., "seatN_boom" (the boom
// mark), "seatN_result" (the win, lose or draw image), "seatN_label"
// holding "seatN_label_text" (the settled result), and the readouts
// "seatN_down_score" and "seatN_up_score".
// A readout "X" holds "X_points" (the digit), "X_kind" (the picture for face
// cards, three or four of a kind) and "X_waters".
// Per opponent N on the results panel: "resultN_avatar", "resultN_name",
// "resultN_text" (the result) and "resultN_amount" (what it comes to).
inline constexpr const char* kPointsSuffix = "_points";
inline constexpr const char* kKindSuffix = "_kind";
inline constexpr const char* kWatersSuffix = "_waters";

// --- pictures --------------------------------------------------------------
inline constexpr const char* kCardBack = "card_back";
// The player's up places while no card fills them: an outline on the felt.
inline constexpr const char* kEmptyPlace = "card_slot";
inline constexpr const char* kSpriteWin = "win";
inline constexpr const char* kSpriteLose = "lose";
inline constexpr const char* kSpriteDraw = "draw";
inline constexpr const char* kSpriteBoom = "boom";
inline constexpr const char* kScoreFrame = "score_frame";
inline constexpr const char* kKindFaces = "kind_faces";
inline constexpr const char* kKindThree = "kind_three";
inline constexpr const char* kKindFour = "kind_four";
inline constexpr const char* kMarkValid = "mark_valid";
inline constexpr const char* kMarkInvalid = "mark_invalid";
inline constexpr const char* kHintSprite = "button_hint";
inline constexpr const char* kPlayerAvatar = "avatar_player";

// --- texts (Khmer) -----------------------------------------------------------
inline constexpr const char* kAlertMessage = "សន្លឹកបៀខាងក្រោមត្រូវតែធំជាង ឬស្មើសន្លឹកបៀខាងលើ";
inline constexpr const char* kResultsTitleText = "លទ្ធផល";
inline constexpr const char* kPlayAgainText = "លេងម្ដងទៀត";
inline constexpr const char* kResultsBackText = "ម៉ឺនុយ";
inline constexpr std::array<const char*, 3> kOpponentNames = {"គូប្រកួត ១", "គូប្រកួត ២", "គូប្រកួត ៣"};
inline constexpr const char* kResultTotalLabel = "សរុប";  // total

// --- seats -----------------------------------------------------------------
// What a kind of seat holds, relative to the seat's centre.
struct SeatShape {
  Vec2 size;
  Vec2 card;
  int down_slots;
  int up_slots;
  float rows_x;  // the rows' centre
  float down_y;
  float up_y;
  float gap;  // between the cards of a row
  // A column on the left: the portrait with the boom mark over it, and under
  // them the result image, beside the cards and never over them.
  Vec2 avatar_at;
  Vec2 boom_at;
  float boom;
  Vec2 result_at;
  float result;
  // The readouts, each beside the right end of its group: the player's down
// readout beside the three cards left once the up row is full, closed up.
  Vec2 score;
  float points_font;
  float waters_font;
  float down_score_x;
  float up_score_x;
  Vec2 label;  // the result label, under the seat
  const char* frame;
};

// The player's seat stays above the banner's band at the foot of the screen
// (the banner shows with the refused split's reason and the results), and
// its up row under the alert panel.
inline constexpr SeatShape kPlayerSeat{
    {620, 246}, {80, 112}, 5, 2, 0, -63, 63, 8,
    {-274, 87}, {-252, 65}, 96, {-273, -63}, 64,
    {56, 88}, 42, 22, 166, 122,
    {300, 44}, "seat_frame_player"};
inline constexpr SeatShape kOpponentSeat{
    {320, 230}, {64, 90}, 3, 2, 2, -55, 55, 6,
    {-128, 80}, {-115, 68}, 84, {-130, -78}, 56,
    {46, 74}, 34, 19, 132, 97,
    {300, 44}, "seat_frame"};

struct SeatPlace {
  Vec2 at;
  const SeatShape* shape;
  const char* avatar;
};
inline constexpr std::array<SeatPlace, 4> kSeats = {{
    {{0, -163}, &kPlayerSeat, kPlayerAvatar},
    {{-470, 60}, &kOpponentSeat, "avatar_1"},
    {{0, 235}, &kOpponentSeat, "avatar_2"},
    {{470, 60}, &kOpponentSeat, "avatar_3"},
}};
inline constexpr Vec2 kAvatarSize{56, 56};
inline constexpr float kLabelBelow = 24;  // gap between a seat and its result label
inline constexpr float kLabelFont = 22;
inline constexpr Color kScoreText{1, 1, 1, 1};
inline constexpr Color kWatersText{1.0f, 0.86f, 0.35f, 1};
// The player's arrangement mark: right of the up row's readout.
inline constexpr Vec2 kMarkAt{250, 63};
inline constexpr Vec2 kMarkSize{60, 60};

// --- the hint --------------------------------------------------------------
// In the free corner under the right-hand opponent, within the thumb's reach.
inline constexpr Vec2 kHintAt{480, -228};
inline constexpr Vec2 kHintEdge = kBottomRight;
inline constexpr Vec2 kHintSize{110, 110};
inline constexpr Vec2 kHintValueAt{480, -138};  // over the bulb, clear of the banner's band
inline constexpr Vec2 kHintValueSize{210, 56};  // "+10.00 ទឹក" at full size
inline constexpr float kHintValueFont = 34;
inline constexpr Vec2 kHintMarkSize{42, 42};

// The deck in the middle of the table: a card's back over two more, each a
// little lower.
inline constexpr Vec2 kDeckAt{0, 40};
inline constexpr Vec2 kDeckCard{64, 90};
inline constexpr Vec2 kDeckEdge{-2, -3};  // each card below the one above

// --- top bar ---------------------------------------------------------------
inline constexpr Vec2 kMoneyAt{-487, 325};
inline constexpr Vec2 kStakeAt{-487, 268};
inline constexpr Vec2 kBarsEdge = kTopLeft;  // the money, the stake and the replay mark
// Beside the stake while the table deals a kept game again, which moves no money.
inline constexpr const char* kReplayMark = "replay_mark";
inline constexpr const char* kReplayMarkSprite = "button_replay";
inline constexpr Vec2 kReplayMarkAt{-487 + 148 + 32, 268};
inline constexpr Vec2 kReplayMarkSize{52, 52};
inline constexpr Vec2 kBarSize{296, 52};  // wide enough for the largest amount at full size
inline constexpr Vec2 kBarIconSize{38, 38};
inline constexpr const char* kMoneyIcon = "coin";
inline constexpr const char* kStakeIcon = "chip";
// As bold and as bright as the menu's money.
inline constexpr float kBarFont = 32;
inline constexpr Color kBarText{1.0f, 0.86f, 0.35f, 1};
inline constexpr Vec2 kBackAt{590, 305};
inline constexpr Vec2 kBackEdge = kTopRight;
inline constexpr Vec2 kBackSize{72, 72};
// Where the screen could be filled and is not (a browser's tab): a button
// in the row of the rules and the back buttons, left of them.
inline constexpr Vec2 kFullScreenAt{410, 305};
inline constexpr Vec2 kFullScreenEdge = kTopRight;
inline constexpr Vec2 kFullScreenSize{72, 72};

// --- panels ----------------------------------------------------------------
inline constexpr Color kDim{0, 0, 0, 0.55f};
inline constexpr Color kTextDark{0.25f, 0.15f, 0.05f, 1};
inline constexpr Color kTextLight{1, 1, 1, 1};
// Between the top opponent and the player's up row, clear of both the
// player's cards and the banner.
inline constexpr Vec2 kAlertAt{0, 42};
inline constexpr Vec2 kAlertSize{600, 160};
inline constexpr Vec2 kAlertTextAt{0, 40};
inline constexpr Vec2 kAlertTextSize{570, 70};
inline constexpr float kAlertFont = 26;
// Under the message, why: the down group's readout, "<", the up group's, on
// a plate of its own that stays until the cards have gone back and a moment
// after. Its top stays under the panel's centre, where a tap closes it.
inline constexpr Vec2 kAlertReasonAt{0, -42};
inline constexpr Vec2 kAlertReasonSize{240, 76};
inline constexpr float kAlertScoreX = 70;
inline constexpr Vec2 kAlertScore{48, 68};
inline constexpr float kAlertPointsFont = 36;
inline constexpr float kAlertWatersFont = 19;
inline constexpr float kAlertSignFont = 48;
inline constexpr Color kInvalidRed{0.80f, 0.12f, 0.12f, 1};

inline constexpr Vec2 kResultsBoxSize{680, 570};
inline constexpr float kResultsTitleY = 232;
inline constexpr Vec2 kResultsTitleSize{420, 70};
// A game dealt again: the replay's arrow beside the title, and every amount
// in the colour of nothing won or lost.
inline constexpr Vec2 kResultsPracticeAt{120, 232};
inline constexpr Vec2 kResultsPracticeSize{56, 56};
inline constexpr float kResultsFirstRowY = 156;
inline constexpr float kResultsRowStep = 58;
inline constexpr float kResultsAvatarX = -272;
inline constexpr Vec2 kResultsAvatarSize{44, 44};
inline constexpr float kResultsNameX = -170;
inline constexpr Vec2 kResultsNameSize{150, 58};
inline constexpr float kResultsValueX = 20;
inline constexpr Vec2 kResultsValueSize{220, 58};
inline constexpr float kResultsAmountX = 215;
inline constexpr Vec2 kResultsAmountSize{190, 58};
inline constexpr float kResultsFont = 28;
inline constexpr Color kAmountWon{0.08f, 0.50f, 0.20f, 1};
inline constexpr Color kAmountLost{0.75f, 0.12f, 0.12f, 1};
// A gold rule, then the total.
inline constexpr float kResultsRuleY = -4;
inline constexpr Vec2 kResultsRuleSize{580, 3};
inline constexpr Color kResultsRuleColor{0.83f, 0.65f, 0.23f, 0.8f};
inline constexpr float kResultsTotalY = -44;
inline constexpr Vec2 kResultsTotalSize{230, 72};
inline constexpr float kResultsTotalFont = 36;
// Your split against the best, on a band of its own: the player's portrait
// and the hint's bulb, each with its expected waters.
inline constexpr float kResultsSplitY = -118;
inline constexpr Vec2 kResultsSplitSize{600, 70};
inline constexpr Color kResultsSplitBand{0.55f, 0.36f, 0.10f, 0.14f};
inline constexpr Vec2 kResultsSplitIconSize{46, 46};
inline constexpr float kResultsSplitHalf = 150;  // each half's centre from the middle
inline constexpr Vec2 kResultsSplitTextSize{200, 56};
inline constexpr float kResultsSplitFont = 26;
inline constexpr Vec2 kResultsSplitMarkSize{34, 34};
inline constexpr Vec2 kPanelButtonSize{220, 70};
inline constexpr float kPanelButtonY = -212;
inline constexpr float kPanelButtonX = 130;

}  // namespace screens::gameplay
