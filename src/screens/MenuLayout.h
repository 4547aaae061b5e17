#pragma once

#include <array>

#include "audio/AudioConfig.h"
#include "platform/engine/LogicalScreen.h"
#include "platform/engine/Math.h"

// The "Menu" screen as a scene editor would hold it: element names (the
// automation taps and reads them, docs/automation.md), pictures, texts,
// positions and sizes in logical pixels (1280x720, y up). A position is the
// element's centre relative to its anchor. A wider or taller screen keeps
// these: the canvas, the background and the dim layers fill it, the stake
// row spans its width, and what is anchored to an edge stays at that edge.
namespace screens::menu_layout {

using engine::Color;
using engine::Vec2;

inline constexpr Vec2 kScreenSize = engine::kLogicalScreenSize;

// --- the menu -------------------------------------------------------------
inline constexpr const char* kCanvas = "menu_canvas";
inline constexpr const char* kMusic = audio::config::kMusicRoneat;
inline constexpr const char* kBackground = "menu_background_image";
inline constexpr const char* kBackgroundSprite = "menu_background";

inline constexpr const char* kWheel = "wheel";
inline constexpr const char* kWheelSprite = "wheel";
inline constexpr Vec2 kWheelAt{110, 40};
inline constexpr Vec2 kWheelSize{540, 540};
inline constexpr float kWheelSpeed = 12;  // degrees per second

inline constexpr const char* kMoneyBar = "money_bar";
inline constexpr const char* kMoneyBarSprite = "panel_dark";
inline constexpr Vec2 kMoneyBarAt{200, -60};  // from the top-left corner
inline constexpr Vec2 kMoneyBarSize{340, 76};
inline constexpr const char* kCoin = "money_coin";
inline constexpr const char* kCoinSprite = "coin";
inline constexpr Vec2 kCoinAt{-130, 0};
inline constexpr Vec2 kCoinSize{60, 60};
inline constexpr const char* kMoneyText = "money_text";
inline constexpr Vec2 kMoneyTextAt{30, 0};
inline constexpr Vec2 kMoneyTextSize{250, 64};
inline constexpr float kMoneyFont = 34;
inline constexpr Color kMoneyColor{1.0f, 0.86f, 0.35f, 1};

// Where the screen could be filled and is not (a browser's tab): a small
// round button in the money's row, right of it ("button_full_screen").
inline constexpr Vec2 kFullScreenAt{440, -60};  // from the top-left corner
inline constexpr Vec2 kFullScreenSize{84, 84};  // 42 CSS pixels on a phone 360 high: a fingertip

// A round button with a label under it.
struct IconButton {
  const char* name;
  const char* sprite;
  const char* label;  // Khmer
  Vec2 anchor;
  Vec2 at;
  Vec2 size;
};
inline constexpr const char* kLabelSuffix = "_label";
inline constexpr float kLabelHeight = 40;
inline constexpr float kLabelFont = 24;
inline constexpr Color kLabelColor{1, 1, 1, 1};

inline constexpr IconButton kPlay{"button_play", "button_play", "លេង", {0.5f, 0.5f}, {110, 40}, {230, 230}};
inline constexpr IconButton kGift{"button_gift", "gift", "កាដូ", {1, 1}, {-100, -100}, {120, 120}};
inline constexpr IconButton kSettings{"button_settings", "button_settings", "ការកំណត់", {0, 0}, {110, 200}, {100, 100}};
inline constexpr IconButton kRate{"button_rate", "button_rate", "វាយតម្លៃ", {0, 0}, {250, 200}, {100, 100}};
inline constexpr IconButton kMoreGames{"button_more_games", "button_more", "ល្បែងផ្សេងទៀត", {0, 0}, {390, 200}, {100, 100}};

// While the money opens no stake: beside the gift, a lock with the smallest
// stake's sum and an arrow to the gift ("money_short", with "_icon",
// "_text" and "_pointer").
inline constexpr const char* kMoneyShort = "money_short";
inline constexpr Vec2 kMoneyShortAt{-330, -100};  // from the top-right corner, left of the gift
inline constexpr Vec2 kMoneyShortSize{300, 90};
inline constexpr const char* kMoneyShortSprite = "panel_dark";
inline constexpr Vec2 kMoneyShortIconAt{-108, 0};
inline constexpr Vec2 kMoneyShortIconSize{60, 60};
inline constexpr Vec2 kMoneyShortTextAt{-8, 0};
inline constexpr Vec2 kMoneyShortTextSize{140, 64};
inline constexpr Vec2 kMoneyShortPointerAt{106, 0};
inline constexpr Vec2 kMoneyShortPointerSize{64, 64};
inline constexpr const char* kPointerSprite = "pointer";

// Behind a panel: a dim layer over the whole screen that takes the taps.
inline constexpr const char* kDimSprite = "overlay";
inline constexpr Color kDim{0, 0, 0, 0.6f};
inline constexpr const char* kPanelSprite = "panel";
inline constexpr const char* kHeaderSprite = "panel_header";
inline constexpr Color kPanelTextColor{0.35f, 0.18f, 0.08f, 1};
inline constexpr Color kHeaderTextColor{1, 1, 1, 1};
inline constexpr float kTitleFont = 32;
inline constexpr Vec2 kCloseSize{84, 84};
inline constexpr const char* kCloseSprite = "button_close";

// --- the stake panel --------------------------------------------------------
inline constexpr const char* kStakePanel = "panel_level_select";
inline constexpr const char* kStakeFrame = "stake_frame";
inline constexpr Vec2 kStakeFrameSize{1280, 420};  // the screen's width: the row scrolls from edge to edge
inline constexpr const char* kStakeTitle = "stake_title";
inline constexpr const char* kStakeTitleText = "ជ្រើសរើសទឹកប្រាក់";  // choose the stake
inline constexpr Vec2 kStakeTitleAt{0, -50};                          // from the panel's top edge
inline constexpr Vec2 kStakeTitleSize{520, 70};
inline constexpr const char* kStakeViewport = "stake_viewport";
inline constexpr Vec2 kStakeViewportAt{0, -30};
inline constexpr Vec2 kStakeViewportSize{1280, 230};
inline constexpr const char* kStakeContent = "stake_content";
// The stake buttons are "stake0" to "stake8", each with a label child
// "stake<n>_label" showing its stake.
inline constexpr const char* kStakeButtonPrefix = "stake";
inline constexpr const char* kStakeButtonSprite = "button_gold";
inline constexpr Vec2 kStakeButtonSize{230, 150};
inline constexpr float kStakeSpacing = 30;  // between buttons, and before the first and after the last
inline constexpr float kStakeFont = 34;
inline constexpr Color kStakeTextColor{0.30f, 0.15f, 0.02f, 1};
// A stake the money cannot open: the button dimmed, a lock and the sum it
// needs along its foot (elements "stakeN_lock", "stakeN_lock_icon",
// "stakeN_lock_text").
inline constexpr const char* kStakeLockSuffix = "_lock";
inline constexpr const char* kLockSprite = "lock";
inline constexpr Color kStakeLockDim{0.10f, 0.06f, 0.02f, 0.45f};
inline constexpr Vec2 kStakeLockIconAt{-62, -44};
inline constexpr Vec2 kStakeLockIconSize{40, 40};
inline constexpr Vec2 kStakeLockTextAt{22, -44};
inline constexpr Vec2 kStakeLockTextSize{140, 48};
inline constexpr float kStakeLockFont = 24;
inline constexpr Color kStakeLockText{1, 1, 1, 1};
inline constexpr const char* kStakeClose = "stake_close";
inline constexpr Vec2 kStakeCloseAt{-70, -50};  // from the panel's top-right corner

// --- the settings panel -----------------------------------------------------
inline constexpr const char* kSettingPanel = "panel_setting";
inline constexpr const char* kSettingFrame = "setting_frame";
inline constexpr float kSettingFrameWidth = 640;
inline constexpr const char* kSettingTitle = "setting_title";
inline constexpr const char* kSettingTitleText = "ការកំណត់";  // settings
inline constexpr Vec2 kSettingTitleAt{0, -50};                 // from the panel's top edge
inline constexpr Vec2 kSettingTitleSize{420, 70};
inline constexpr const char* kSwitchOnSprite = "switch_on";
inline constexpr const char* kSwitchOffSprite = "switch_off";
inline constexpr const char* kSettingClose = "setting_close";
inline constexpr Vec2 kSettingCloseAt{-30, -30};  // from the panel's top-right corner

// One row of the settings panel: an icon, its name and a switch. The panel
// is as tall as its rows, which run down from under the title in this order.
struct SettingRow {
  const char* icon;
  const char* icon_sprite;
  const char* label;
  const char* text;  // Khmer
  const char* toggle;
  bool tinted;  // a white icon, drawn in the panel's text colour
};
inline constexpr SettingRow kSoundRow{"sound_icon", "icon_sound", "sound_label", "សំឡេង", "sound_switch", true};  // sound
inline constexpr SettingRow kMusicRow{"music_icon", "icon_music", "music_label", "ភ្លេង", "music_switch", true};  // music
inline constexpr SettingRow kFourColourRow{"four_colour_icon", "icon_four_colour", "four_colour_label",
                                           "បៀបួនពណ៌", "four_colour_switch", false};  // four-colour cards
// The pace of the motions: one tap steps normal, fast, off.
inline constexpr SettingRow kSpeedRow{"speed_icon", "icon_speed", "speed_label", "ល្បឿន", "speed_switch", true};  // speed
inline constexpr const char* kSpeedNormalSprite = "speed_normal";
inline constexpr const char* kSpeedFastSprite = "speed_fast";
inline constexpr const char* kSpeedOffSprite = "speed_off";
// The first-game guide: on brings it back at the next table.
inline constexpr SettingRow kGuideRow{"guide_icon", "guide_arrow", "guide_label", "ណែនាំ", "guide_switch", false};  // guide
inline constexpr std::array<const SettingRow*, 5> kSettingRows = {&kSoundRow, &kMusicRow, &kSpeedRow, &kFourColourRow,
                                                                  &kGuideRow};
inline constexpr float kSettingRowsTop = 110;  // from the panel's top edge to the first row's top
inline constexpr float kSettingRowHeight = 88;
inline constexpr float kSettingRowsBottom = 30;  // under the last row
// The frame stands above the middle of the screen, clear of the banner at
// the bottom.
inline constexpr float kSettingRaise = 36;
inline constexpr float kSettingIconX = -200;
inline constexpr Vec2 kSettingIconSize{80, 80};
inline constexpr float kSettingLabelX = -30;
inline constexpr Vec2 kSettingLabelSize{220, 64};
inline constexpr float kSettingSwitchX = 170;
inline constexpr Vec2 kSettingSwitchSize{160, 80};
inline constexpr Vec2 kSettingFrameSize{
    kSettingFrameWidth, kSettingRowsTop + kSettingRowHeight * kSettingRows.size() + kSettingRowsBottom};

}  // namespace screens::menu_layout
