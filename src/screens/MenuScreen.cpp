/*
 * Assembles the menu under one canvas and hands its elements to the controllers that run it. The
 * menu controller is created first, because the buttons and panels store pointers in it or send
 * their taps to it. Creation order is also drawing order: background, wheel, money bar and buttons
 * come first, and the panels come last so that an open one covers the rest. The stake and settings
 * panels each put a controller on their own hidden modal layer, and the rows or buttons inside are
 * wired to that controller or to a small component of their own.
 */
#include "screens/MenuScreen.h"

#include <string>

#include "app/GameData.h"
#include "app/Item.h"
#include "app/MenuController.h"
#include "app/MoneyReadout.h"
#include "app/SavedSwitch.h"
#include "app/SelectMoney.h"
#include "app/SettingController.h"
#include "app/SpeedSwitch.h"
#include "audio/BackgroundMusic.h"
#include "game/RulesPanel.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/FullScreenButton.h"
#include "screens/HistoryPanels.h"
#include "screens/GamePlayLayout.h"
#include "screens/MenuLayout.h"
#include "screens/MenuParts.h"
#include "screens/RulesLayout.h"
#include "screens/RulesPages.h"
#include "screens/SaveWarningMark.h"
#include "util/MoneyFormat.h"
#include "util/Transition.h"

namespace screens {
namespace {

namespace L = menu_layout;
using engine::HostObject;
using engine::Vec2;
using namespace menu_parts;

// The modal carries the controller that closes the panel, and the menu keeps a pointer to the
// modal itself. The frame is stretched after it is made, so the 1280 in its size gives way to the
// real screen width and only the height of 420 counts.
void BuildStakePanel(HostObject& canvas, app::MenuController& menu) {
  HostObject& modal = MakeModal(canvas, L::kStakePanel);
  auto& select = modal.AddComponent<app::SelectMoney>();
  menu.panelLevelSelect = &modal;

  HostObject& frame = FillWidth(
      MakeFrame(modal, L::kStakeFrame, L::kStakeFrameSize, L::kStakeTitle, L::kStakeTitleText, L::kStakeTitleAt, L::kStakeTitleSize));
  util::Transition::Attach(modal, util::anim::kPanel, &frame);

  // The viewport catches the drag also between the buttons.
  HostObject& viewport = FillWidth(
      MakeImage(frame, L::kStakeViewport, nullptr, {0.5f, 0.5f}, L::kStakeViewportAt, L::kStakeViewportSize, {1, 1, 1, 0}));
  const float step = L::kStakeButtonSize.x + L::kStakeSpacing;
  // The row is sized for all its buttons plus a gap at both ends: a step is 230 + 30 = 260, so
  // nine stakes need 30 + 9 * 260 = 2370, wider than the 1280 viewport, and the rest is reached by
  // scrolling. Adding a stake level widens the row by itself.
  HostObject& row = Place(viewport, L::kStakeContent, {0, 0.5f}, {},
                          {L::kStakeSpacing + step * app::GameData::kStakeLevelCount, L::kStakeViewportSize.y});
  // With the anchor and the pivot both on the left edge, position 0 lines the row's start up with
  // the viewport's, so the first stake shows first. A centred pivot would put half the row off to
  // the left.
  row.SetPivot({0, 0.5f});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = &row;
  select.content = &row;

  for (int id = 0; id < app::GameData::kStakeLevelCount; ++id) {
    const std::string name = L::kStakeButtonPrefix + std::to_string(id);
    // Positions are centres measured from the row's left edge, hence the added half width. Button
    // 0 is centred at 30 + 115 = 145 and spans 30 to 260; button 1 is centred at 405 and starts at
    // 290, leaving the gap of 30.
    HostObject& button = MakeImage(row, name, L::kStakeButtonSprite, {0, 0.5f},
                                   {L::kStakeSpacing + step * static_cast<float>(id) + L::kStakeButtonSize.x / 2, 0},
                                   L::kStakeButtonSize);
    const int stake = app::GameData::kStakes[static_cast<std::size_t>(id)];
    MakeText(button, name + L::kLabelSuffix, util::RielText(stake), {0.5f, 0.5f}, {}, L::kStakeButtonSize, L::kStakeFont,
             L::kStakeTextColor)
        .set_bold(true);
    auto& item = button.AddComponent<app::Item>();
    // The ID is the index into the stakes table that also gave the label its sum, so the loop
    // index must keep serving both, or a button would show one stake and stand for another.
    item.ID = id;
    OnTap(button, item, [&item] { item.OnClick(); });
    // The lock takes no tap of its own: a tap on a locked stake is the
    // button's, which says how much it needs.
    HostObject& lock = MakeImage(button, name + L::kStakeLockSuffix, nullptr, {0.5f, 0.5f}, {}, L::kStakeButtonSize,
                                 L::kStakeLockDim);
    lock.GetComponent<engine::Image>()->set_raycastTarget(false);
    MakeImage(lock, name + L::kStakeLockSuffix + "_icon", L::kLockSprite, {0.5f, 0.5f}, L::kStakeLockIconAt,
              L::kStakeLockIconSize)
        .GetComponent<engine::Image>()
        ->set_raycastTarget(false);
    // The text starts blank and the lock hidden. The item gets pointers to both, so the lock can
    // be shown and its sum filled in later without searching for the elements by name.
    engine::Text& need = MakeText(lock, name + L::kStakeLockSuffix + "_text", "", {0.5f, 0.5f}, L::kStakeLockTextAt,
                                  L::kStakeLockTextSize, L::kStakeLockFont, L::kStakeLockText);
    need.set_bold(true);
    item.lock = &lock;
    item.lockText = &need;
    lock.SetActive(false);
  }

  HostObject& close = MakeImage(frame, L::kStakeClose, L::kCloseSprite, {1, 1}, L::kStakeCloseAt, L::kCloseSize);
  OnTap(close, select, [&select] { select.OnClick(); });
}

// A row of the settings panel; answers its switch.
HostObject& MakeSettingRow(HostObject& frame, const L::SettingRow& row, int index) {
  // Rows are measured down from the frame's top edge, and the half centres each in its band of 88.
  // Row 0 lies at -110 - 44 = -154 and row 4 at -110 - 396 = -506, so the last ends at -550, 30
  // above the foot of the 580-high frame.
  const float y = -L::kSettingRowsTop - L::kSettingRowHeight * (static_cast<float>(index) + 0.5f);
  MakeImage(frame, row.icon, row.icon_sprite, {0.5f, 1}, {L::kSettingIconX, y}, L::kSettingIconSize,
            row.tinted ? L::kPanelTextColor : engine::Color{});
  MakeText(frame, row.label, row.text, {0.5f, 1}, {L::kSettingLabelX, y}, L::kSettingLabelSize, L::kTitleFont,
           L::kPanelTextColor)
      .set_bold(true);
  return MakeImage(frame, row.toggle, L::kSwitchOnSprite, {0.5f, 1}, {L::kSettingSwitchX, y}, L::kSettingSwitchSize);
}

// Ties a switch to one saved setting through a pair of GameData member functions, so that a
// further on/off setting needs only its getter and setter. Both deal in int, not bool, and must
// belong to the same setting, or a tap would change something other than what the picture shows.
void WireSavedSwitch(HostObject& toggle, int (app::GameData::*read)() const, void (app::GameData::*write)(int)) {
  auto& saved = toggle.AddComponent<app::SavedSwitch>();
  saved.image = toggle.GetComponent<engine::Image>();
  saved.sprite_on = {L::kSwitchOnSprite};
  saved.sprite_off = {L::kSwitchOffSprite};
  saved.read = read;
  saved.write = write;
  OnTap(toggle, saved, [&saved] { saved.OnClick(); });
}

void BuildSettingPanel(HostObject& canvas, app::MenuController& menu) {
  HostObject& modal = MakeModal(canvas, L::kSettingPanel);
  auto& setting = modal.AddComponent<app::SettingController>();
  menu.settingController = &setting;

  HostObject& frame = MakeFrame(modal, L::kSettingFrame, L::kSettingFrameSize, L::kSettingTitle, L::kSettingTitleText,
                                L::kSettingTitleAt, L::kSettingTitleSize);
  // MakeFrame centres the frame, so the raise has to follow it. At 580 high and raised by 36, the
  // frame spans -254 to 326 about the middle of a 720-high screen, leaving 106 free below it and
  // 34 above.
  frame.SetAnchoredPosition({0, L::kSettingRaise});
  util::Transition::Attach(modal, util::anim::kPanel, &frame);
  setting.sprite_on = {L::kSwitchOnSprite};
  setting.sprite_off = {L::kSwitchOffSprite};
  for (std::size_t i = 0; i < L::kSettingRows.size(); ++i) {
    const L::SettingRow& row = *L::kSettingRows[i];
    HostObject& toggle = MakeSettingRow(frame, row, static_cast<int>(i));
    // Rows are told apart by address, which works because the table holds pointers to these very
    // constants; a copied row would match no branch. The order of the table can change freely, but
    // a new row needs a branch here, or its switch is drawn without a tap handler.
    if (&row == &L::kSoundRow) {
      setting.imageSounds = toggle.GetComponent<engine::Image>();
      OnTap(toggle, setting, [&setting] { setting.SoundClick(); });
    } else if (&row == &L::kMusicRow) {
      setting.imageMusic = toggle.GetComponent<engine::Image>();
      OnTap(toggle, setting, [&setting] { setting.MusicClick(); });
    } else if (&row == &L::kSpeedRow) {
      auto& pace = toggle.AddComponent<app::SpeedSwitch>();
      pace.sprite_normal = {L::kSpeedNormalSprite};
      pace.sprite_fast = {L::kSpeedFastSprite};
      pace.sprite_off = {L::kSpeedOffSprite};
      OnTap(toggle, pace, [&pace] { pace.OnClick(); });
    } else if (&row == &L::kFourColourRow) {
      WireSavedSwitch(toggle, &app::GameData::FourColourDeck, &app::GameData::SetFourColourDeck);
    } else if (&row == &L::kGuideRow) {
      WireSavedSwitch(toggle, &app::GameData::Guide, &app::GameData::SetGuide);
    }
  }

  HostObject& close = MakeImage(frame, L::kSettingClose, L::kCloseSprite, {1, 1}, L::kSettingCloseAt, L::kCloseSize);
  setting.buttonClose = &close;
  OnTap(close, setting, [&setting, &close] { setting.Close(close); });
}

}  // namespace

void BuildMenuScreen(HostObject& root) {
  HostObject& canvas = FillScreen(Place(root, L::kCanvas, {0.5f, 0.5f}, {}, L::kScreenSize));
  auto& menu = canvas.AddComponent<app::MenuController>();
  canvas.AddComponent<audio::BackgroundMusic>().piece = L::kMusic;

  FillScreen(MakeImage(canvas, L::kBackground, L::kBackgroundSprite, {0.5f, 0.5f}, {}, L::kScreenSize));
  // The wheel shares its centre, {110, 40}, with the play button, which is made later and so lies
  // on top of it. Move one and the other must follow. At 12 degrees per second a full turn takes
  // 30 seconds.
  menu.wheels = &MakeImage(canvas, L::kWheel, L::kWheelSprite, {0.5f, 0.5f}, L::kWheelAt, L::kWheelSize);
  menu.speed = L::kWheelSpeed;

  HostObject& bar = MakeImage(canvas, L::kMoneyBar, L::kMoneyBarSprite, {0, 1}, L::kMoneyBarAt, L::kMoneyBarSize);
  MakeImage(bar, L::kCoin, L::kCoinSprite, {0.5f, 0.5f}, L::kCoinAt, L::kCoinSize);
  engine::Text& money =
      MakeText(bar, L::kMoneyText, "", {0.5f, 0.5f}, L::kMoneyTextAt, L::kMoneyTextSize, L::kMoneyFont, L::kMoneyColor);
  money.set_bold(true);
  money.host().AddComponent<app::MoneyReadout>();
  menu.coinText = &money;
  AddSaveWarning(bar, L::kMoneyBarSize);
  AddFullScreenButton(canvas, {0, 1}, L::kFullScreenAt, L::kFullScreenSize);

  HostObject& play = MakeIconButton(canvas, L::kPlay);
  menu.buttonPlay = &play;
  // The handler is registered with the menu as owner, and it captures the menu and the button by
  // reference. Both hang on this canvas, not on this function's stack, so the references outlast
  // the build.
  OnTap(play, menu, [&menu, &play] { menu.PlayGame(play); });
  HostObject& gift = MakeIconButton(canvas, L::kGift);
  menu.buttonGift = &gift;
  OnTap(gift, menu, [&menu, &gift] { menu.ShowVideoAdsReward(gift); });
  HostObject& settings = MakeIconButton(canvas, L::kSettings);
  OnTap(settings, menu, [&menu, &settings] { menu.Setting(settings); });
  HostObject& rate = MakeIconButton(canvas, L::kRate);
  OnTap(rate, menu, [&menu, &rate] { menu.Rate(rate); });
  HostObject& more = MakeIconButton(canvas, L::kMoreGames);
  OnTap(more, menu, [&menu, &more] { menu.MoreGame(more); });
  BuildStatisticsButton(canvas, menu);

  // Anchored to the same corner as the gift so that the two stay together on a wider screen: its
  // right edge is at -330 + 150 = -180 and the gift's left edge at -100 - 60 = -160, a gap of 20.
  HostObject& short_of = MakeImage(canvas, L::kMoneyShort, L::kMoneyShortSprite, {1, 1}, L::kMoneyShortAt,
                                   L::kMoneyShortSize);
  MakeImage(short_of, std::string(L::kMoneyShort) + "_icon", L::kLockSprite, {0.5f, 0.5f}, L::kMoneyShortIconAt,
            L::kMoneyShortIconSize);
  // The sum is worked out once, here, from the first stake, so the table of stakes must keep its
  // smallest one at the front.
  MakeText(short_of, std::string(L::kMoneyShort) + "_text",
           util::RielText(app::GameData::kStakes.front() * app::GameData::kStakeEntryMultiple), {0.5f, 0.5f},
           L::kMoneyShortTextAt, L::kMoneyShortTextSize, L::kMoneyFont, L::kMoneyColor)
      .set_bold(true);
  MakeImage(short_of, std::string(L::kMoneyShort) + "_pointer", L::kPointerSprite, {0.5f, 0.5f},
            L::kMoneyShortPointerAt, L::kMoneyShortPointerSize);
  short_of.SetActive(false);
  menu.moneyShort = &short_of;

  // The panels last, each over everything made before it.

  // Under the panels, which cover it while they are up.
  const L::IconButton rules_icon{rules_layout::kButton, rules_layout::kButtonSprite, rules_layout::kMenuButtonLabel,
                                 {1, 1}, rules_layout::kMenuButtonAt, rules_layout::kMenuButtonSize};
  HostObject& rules = MakeIconButton(canvas, rules_icon);

  BuildStakePanel(canvas, menu);
  BuildSettingPanel(canvas, menu);
  BuildHistoryPanels(canvas, menu);
  // The rules button is made before this panel so as to lie under it, but its handler needs the
  // panel, so the tap is wired only once both exist.
  game::RulesPanel& panel = BuildRulesPanel(canvas);
  OnTap(rules, panel, [&panel, &rules] { panel.Open(rules); });

  // The menu is up for a while before the table opens: time enough to
  // paint the table's pictures.
  root.engine().backend().PaintAhead({gameplay::kPaintedAhead.begin(), gameplay::kPaintedAhead.end()});
}

}  // namespace screens
