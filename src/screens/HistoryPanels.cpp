/*
 * Builds the menu's statistics button and three modal panels on one canvas: the statistics, the
 * list of games kept, and one past game's table. Each panel builder puts a component on its modal,
 * creates the elements from the layout's names and positions, and stores their addresses in that
 * component; the figures and row texts start empty, for the component to fill. The panels are
 * linked last: the menu is given the statistics, the statistics the history, and the history the
 * past game. Components and tap handlers refer to the elements by address, so these must live as
 * long as they do.
 */
#include "screens/HistoryPanels.h"

#include <string>

#include "app/MenuController.h"
#include "game/HistoryPanel.h"
#include "game/MoneyPlot.h"
#include "game/PastGamePanel.h"
#include "game/StatisticsPanel.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/HistoryLayout.h"
#include "screens/MenuParts.h"
#include "screens/Readouts.h"
#include "util/Transition.h"

namespace screens {
namespace {

namespace L = history_layout;
namespace M = menu_layout;
using engine::HostObject;
using engine::Vec2;
using namespace menu_parts;

// As an anchor, the middle of the parent. Anchors are fractions of the parent's size with y up, so
// {0, 1} is its top-left corner and {1, 0} its lower-right one; offsets count from that point.
constexpr Vec2 kCentre{0.5f, 0.5f};

// Takes a left edge where the layout otherwise gives centres, so that texts of different widths
// can line up in a column. The text comes back empty and bold; the caller sets its words or keeps
// its address.
engine::Text& AlignedText(HostObject& parent, const std::string& name, float left, float y, float width, float font,
                          engine::TextAlign align, engine::Color colour) {
  // The centre is half a width right of the edge: a row's time, with left -390 and width 310, is
  // centred at -235. The height follows the font, 64 for a font of 30, which fits in a row 66
  // high.
  engine::Text& text = MakeText(parent, name, "", kCentre, {left + width / 2, y}, {width, font * 2 + 4}, font, colour);
  text.set_align(align);
  text.set_bold(true);
  return text;
}

// A figure's picture and its number to the right of it, or under it.
engine::Text& MakeFigure(HostObject& frame, const L::Figure& figure) {
  // The picture's suffix leaves the plain name to the number, which is the element that automation
  // reads.
  MakeImage(frame, std::string(figure.name) + L::kIconSuffix, figure.sprite, kCentre, figure.icon_at, figure.icon_size);
  // Under the picture, the text is centred on the picture's own x. For the won figure the left
  // edge is -500 - 63 = -563 and y is 116 - 27 - 20.4 = 68.6. The columns stand 130 apart and the
  // texts are 126 wide, so neighbours keep 4 pixels between them; a wider text would run into the
  // next column.
  if (figure.under)
    return AlignedText(frame, figure.name, figure.icon_at.x - figure.text_width / 2,
                       figure.icon_at.y - figure.icon_size.y / 2 - L::kFigureUnderFont * 0.6f, figure.text_width,
                       L::kFigureUnderFont, engine::TextAlign::Center, L::kFigure);
  // The number starts a gap after the picture's right edge: for the net figure, -520 + 29 + 12 =
  // -479.
  const float left = figure.icon_at.x + figure.icon_size.x / 2 + L::kFigureGap;
  // Without a word over it, the number stays level with the picture's middle instead of dropping
  // to make room.
  if (!figure.label)
    return AlignedText(frame, figure.name, left, figure.icon_at.y, figure.text_width, L::kFigureFont,
                       engine::TextAlign::Left, L::kFigure);
  // The word is fixed here and its text is not handed back, since nothing changes it later. For
  // the net figure at y -8 the word stands at 17 and the number at -17, both from the same left
  // edge.
  AlignedText(frame, std::string(figure.name) + M::kLabelSuffix, left, figure.icon_at.y + L::kFigureLabelRise,
              figure.text_width, L::kFigureLabelFont, engine::TextAlign::Left, L::kFigureLabel)
      .set_text(figure.label);
  return AlignedText(frame, figure.name, left, figure.icon_at.y - L::kFigureNumberDrop, figure.text_width,
                     L::kFigureFont, engine::TextAlign::Left, L::kFigure);
}

// A close button at `at` from the frame's top-right corner, closing `panel`.
void MakeClose(HostObject& frame, const char* name, game::ClosablePanel& panel, engine::Vec2 at = L::kCloseAt) {
  // Anchored to the top-right corner, so the default offset fits a frame of any size.
  HostObject& close = MakeImage(frame, name, M::kCloseSprite, {1, 1}, at, M::kCloseSize);
  // The handler runs long after this function has returned. Capturing the panel by reference is
  // valid because it refers to the component itself, not to this parameter.
  OnTap(close, panel, [&panel] { panel.Close(); });
}

// Leaves the panel's link to the history unset, because that panel is built afterwards;
// BuildHistoryPanels fills it in.
game::StatisticsPanel& BuildStatistics(HostObject& canvas) {
  HostObject& modal = MakeModal(canvas, L::kStatisticsPanel);
  auto& panel = modal.AddComponent<game::StatisticsPanel>();
  HostObject& frame = MakeFrame(modal, L::kStatisticsFrame, L::kStatisticsFrameSize, L::kStatisticsTitle,
                                L::kStatisticsTitleText, L::kTitleAt, L::kTitleSize);
  // All three frames share this raise. The past game's close button is placed to coincide with the
  // one here, which holds only while both frames have the same centre.
  frame.SetAnchoredPosition({0, L::kRaise});
  util::Transition::Attach(modal, util::anim::kPanel, &frame);
  // Each figure's number is kept by address; a figure added to the layout also needs its line
  // here, or it stays blank.
  panel.games = &MakeFigure(frame, L::kGames);
  panel.won = &MakeFigure(frame, L::kWon);
  panel.drawn = &MakeFigure(frame, L::kDrawn);
  panel.lost = &MakeFigure(frame, L::kLost);
  panel.net = &MakeFigure(frame, L::kNet);
  panel.biggestWin = &MakeFigure(frame, L::kBiggestWin);
  panel.biggestLoss = &MakeFigure(frame, L::kBiggestLoss);
  panel.booms = &MakeFigure(frame, L::kBooms);
  panel.bestSplits = &MakeFigure(frame, L::kBestSplits);
  panel.winColour = L::kWin;
  panel.loseColour = L::kLose;
  panel.evenColour = L::kEven;

  // The plate spans x from -160 to 560. The lost column ends at -240 + 63 = -177, so widening the
  // plate to the left would soon cover it.
  HostObject& plate = MakeImage(frame, L::kPlot, L::kPlotSprite, kCentre, L::kPlotAt, L::kPlotSize);
  panel.plot = &plate.AddComponent<game::MoneyPlot>();

  HostObject& history =
      MakeImage(frame, L::kHistoryButton, L::kHistoryButtonSprite, {1, 0}, L::kHistoryButtonAt, L::kHistoryButtonSize);
  // The label is a child of the button, anchored to its left edge, so it moves with it. Its centre
  // lies 80 + 8 = 88 pixels to the left, which puts its right edge 8 pixels from the button; right
  // alignment keeps the word there whatever its length.
  engine::Text& label =
      MakeText(history, std::string(L::kHistoryButton) + M::kLabelSuffix, L::kHistoryButtonText, {0, 0.5f},
               {-L::kHistoryLabelSize.x / 2 - 8, 0}, L::kHistoryLabelSize, M::kTitleFont, L::kFigure);
  label.set_align(engine::TextAlign::Right);
  label.set_bold(true);
  OnTap(history, panel, [&panel] { panel.OpenHistory(); });
  MakeClose(frame, L::kStatisticsClose, panel);
  return panel;
}

// Creates every row once, up to the panel's fixed row count, and leaves filling them to the panel.
// The link to the past game is set later, by BuildHistoryPanels.
game::HistoryPanel& BuildHistory(HostObject& canvas) {
  HostObject& modal = MakeModal(canvas, L::kHistoryPanel);
  auto& panel = modal.AddComponent<game::HistoryPanel>();
  HostObject& frame = MakeFrame(modal, L::kHistoryFrame, L::kHistoryFrameSize, L::kHistoryTitle, L::kHistoryTitleText,
                                L::kTitleAt, L::kTitleSize);
  frame.SetAnchoredPosition({0, L::kRaise});
  util::Transition::Attach(modal, util::anim::kPanel, &frame);
  // The viewport catches the drag also between the rows.
  HostObject& viewport = MakeImage(frame, L::kHistoryViewport, nullptr, kCentre, L::kHistoryViewportAt,
                                   L::kHistoryViewportSize, {1, 1, 1, 0});
  // The content is as tall as all rows together, 76 for each, so the full list can be scrolled
  // even though the viewport shows only 500 pixels of it.
  const float height = L::kRowHeight * game::HistoryPanel::kRows;
  HostObject& content = Place(viewport, L::kHistoryContent, {0.5f, 1}, {}, {L::kHistoryViewportSize.x, height});
  // With anchor and pivot both at the top centre, the content's top edge lies on the viewport's
  // top edge and the list extends downward. A pivot in the middle would put half of the rows above
  // the viewport.
  content.SetPivot({0.5f, 1});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  scroll.vertical = true;
  panel.content = &content;
  panel.rowHeight = L::kRowHeight;
  panel.winColour = L::kWin;
  panel.loseColour = L::kLose;
  panel.evenColour = L::kEven;

  // Row 0 is the top one. The half step centres each row in its band: row 0 at -38, row 1 at -114.
  // Rows are 66 high in bands of 76, which leaves 10 pixels between them.
  for (int i = 0; i < game::HistoryPanel::kRows; ++i) {
    const std::string name = L::kHistoryRowPrefix + std::to_string(i);
    HostObject& row = MakeImage(content, name, L::kRowSprite, {0.5f, 1}, {0, -L::kRowHeight * (i + 0.5f)}, L::kRowSize,
                                i % 2 ? L::kRowTintOther : L::kRowTint);
    game::HistoryPanel::Row wired;
    wired.host = &row;
    wired.time = &AlignedText(row, name + "_time", L::kTimeX, 0, L::kTimeWidth, L::kRowFont, engine::TextAlign::Left,
                              L::kFigure);
    MakeImage(row, name + "_chip", "chip", kCentre, {L::kChipX, 0}, L::kChipSize);
    wired.stake = &AlignedText(row, name + "_stake", L::kStakeX, 0, L::kStakeWidth, L::kRowFont,
                               engine::TextAlign::Left, L::kFigure);
    // The layout gives this column's right edge, so the left one is derived: 395 - 200 = 195.
    // Right alignment then makes the results end at 395.
    wired.result = &AlignedText(row, name + "_result", L::kResultRight - L::kResultWidth, 0, L::kResultWidth,
                                L::kRowFont, engine::TextAlign::Right, L::kFigure);
    // Rows are added in order, so the index in this list matches both the number in the element's
    // name and the one passed to OpenRow.
    panel.rows.push_back(wired);
    // The index is captured by value, because the loop variable is gone by the time of a tap.
    OnTap(row, panel, [&panel, i] { panel.OpenRow(static_cast<std::size_t>(i)); });
  }
  MakeClose(frame, L::kHistoryClose, panel);
  return panel;
}

// A row of card slots, showing the card back until a game is shown.
std::vector<engine::Image*> MakeSlots(HostObject& seat, const std::string& name, int count, float y,
                                      const L::PastSeatShape& shape) {
  std::vector<engine::Image*> slots;
  for (int i = 0; i < count; ++i) {
    // Slots run left to right from the first card's centre. For an opponent they stand at -100,
    // -44, 12 and 68; cards 50 wide at a step of 56 leave 6 pixels between them.
    HostObject& slot = MakeImage(seat, name + std::to_string(i), "card_back", kCentre,
                                 {shape.rows_left + shape.card_step * static_cast<float>(i), y}, shape.card);
    slots.push_back(slot.GetComponent<engine::Image>());
  }
  return slots;
}

// Builds what the four seats and the best split have in common. The result text and the badge are
// not set here, since they differ by seat; BuildPastGame adds them.
game::PastGamePanel::Seat MakePastSeat(HostObject& frame, const L::PastSeatPlace& place) {
  const L::PastSeatShape& shape = *place.shape;
  HostObject& seat = MakeImage(frame, place.name, place.frame, kCentre, place.at, shape.size);
  const std::string name = place.name;
  MakeImage(seat, name + "_avatar", place.avatar, kCentre, shape.avatar_at, {shape.avatar_size, shape.avatar_size});
  game::PastGamePanel::Seat wired;
  wired.up = MakeSlots(seat, name + "_up", L::kUpSlots, shape.up_y, shape);
  wired.down = MakeSlots(seat, name + "_down", L::kDownSlots, shape.down_y, shape);
  wired.upScore = &MakeReadout(seat, name + "_up_score", {shape.score_x, shape.up_y}, shape.score,
                               L::kReadoutPointsFont, L::kReadoutWatersFont);
  wired.downScore = &MakeReadout(seat, name + "_down_score", {shape.score_x, shape.down_y}, shape.score,
                                 L::kReadoutPointsFont, L::kReadoutWatersFont);
  wired.boom = &MakeImage(seat, name + "_boom", "boom", kCentre, shape.boom_at, {shape.boom_size, shape.boom_size});
  // Hidden from the start, so a boom shows only once something turns it on.
  wired.boom->SetActive(false);
  return wired;
}

// Builds the panel in two passes: first the common parts of each seat, then the results, which
// differ between the player, the opponents and the best split.
game::PastGamePanel& BuildPastGame(HostObject& canvas) {
  HostObject& modal = MakeModal(canvas, L::kPastPanel);
  auto& panel = modal.AddComponent<game::PastGamePanel>();
  HostObject& frame = MakeImage(modal, L::kPastFrame, L::kPastFrameSprite, kCentre, {0, L::kRaise}, L::kPastFrameSize);
  util::Transition::Attach(modal, util::anim::kPanel, &frame);
  HostObject& strip = MakeImage(frame, std::string(L::kPastTitle) + "_strip", M::kHeaderSprite, {0.5f, 1}, L::kTitleAt,
                                L::kPastTitleSize);
  panel.title =
      &MakeText(strip, L::kPastTitle, "", kCentre, {}, L::kPastTitleSize, L::kPastTitleFont, M::kHeaderTextColor);
  panel.title->set_bold(true);

  MakeImage(frame, std::string(L::kPastStake) + "_chip", "chip", {0, 1}, L::kPastStakeChipAt, L::kChipSize);
  // Placed by hand because AlignedText anchors to the centre and this text hangs from the top-left
  // corner. Its centre is at 150 + 30 + 100 = 280, so the text starts at 180, just right of the
  // chip, which ends at 171.
  panel.stake = &MakeText(frame, L::kPastStake, "", {0, 1},
                          {L::kPastStakeChipAt.x + 30 + L::kStakeWidth / 2, L::kPastStakeChipAt.y},
                          {L::kStakeWidth, L::kRowFont * 2}, L::kRowFont, L::kPastText);
  panel.stake->set_align(engine::TextAlign::Left);
  panel.stake->set_bold(true);
  panel.total =
      &MakeText(frame, L::kPastTotal, "", {1, 1}, L::kPastTotalAt, L::kPastTotalSize, L::kPastTotalFont, L::kPastText);
  panel.total->set_align(engine::TextAlign::Right);
  panel.total->set_bold(true);

  for (std::size_t s = 0; s < L::kPastSeats.size(); ++s) panel.seats[s] = MakePastSeat(frame, L::kPastSeats[s]);
  panel.best = MakePastSeat(frame, L::kPastBest);
  for (std::size_t s = 0; s < L::kPastSeats.size(); ++s) {
    const L::PastSeatPlace& place = L::kPastSeats[s];
    const L::PastSeatShape& shape = *place.shape;
    // The lookup is dereferenced directly, so the seat must already exist under the name in the
    // layout's table; the loop above creates it with that same name.
    HostObject& seat = *frame.Find(place.name);
    game::PastGamePanel::Seat& wired = panel.seats[s];
    // Seat 0 is the player: its result is plain text beside the cards, with no plate and no badge.
    if (s == 0) {
      wired.result = &MakeText(seat, std::string(place.name) + "_result", "", kCentre, shape.result_at,
                               shape.result_size, shape.result_font, L::kLightText);
    } else {
      // An opponent's result is a child of its plate at offset zero, so the text stays centred
      // when the plate is moved in the layout.
      HostObject& plate = MakeImage(seat, std::string(place.name) + "_result_frame", L::kResultFrame, kCentre,
                                    shape.result_at, shape.result_size);
      wired.result = &MakeText(plate, std::string(place.name) + "_result", "", kCentre, {}, shape.result_size,
                               shape.result_font, L::kLightText);
      // The panel keeps the image component rather than its host, so that the picture can be
      // changed; "win" is just the starting one.
      wired.badge = MakeImage(seat, std::string(place.name) + L::kBadgeSuffix, "win", kCentre, L::kBadgeAt,
                              {L::kBadgeSize, L::kBadgeSize})
                        .GetComponent<engine::Image>();
    }
    wired.result->set_bold(true);
  }
  HostObject& best = *frame.Find(L::kPastBest.name);
  // Uses the same shape as the player's seat, so the two results stand at the same place in their
  // frames and can be compared side by side.
  panel.best.result =
      &MakeText(best, std::string(L::kPastBest.name) + "_result", "", kCentre, L::kPlayerShape.result_at,
                L::kPlayerShape.result_size, L::kPlayerShape.result_font, L::kLightText);
  panel.best.result->set_bold(true);
  panel.bestPlayed = &MakeImage(best, L::kBestPlayed, L::kBestPlayedSprite, kCentre, L::kBestPlayedAt,
                                {L::kBestPlayedSize, L::kBestPlayedSize});
  panel.sprite_win = engine::Sprite{"win"};
  panel.sprite_lose = engine::Sprite{"lose"};
  panel.sprite_draw = engine::Sprite{"draw"};
  // Lighter colours than on the other two panels, for reading on the felt; an even result takes
  // the gold of the other texts.
  panel.winColour = L::kPastWin;
  panel.loseColour = L::kPastLose;
  panel.evenColour = L::kPastText;

  HostObject& replay = MakeImage(frame, L::kPastReplay, L::kReplaySprite, {0, 1}, L::kPastReplayAt, L::kPastReplaySize);
  OnTap(replay, panel, [&panel] { panel.Replay(); });
  // The offset works out to {0, -38}: this frame is 30 narrower on each side and 8 taller at the
  // top than the statistics frame, whose button is at {-30, -30}.
  MakeClose(frame, L::kPastClose, panel, L::kPastCloseAt);
  return panel;
}

}  // namespace

// The handler passes the button itself to the menu, so it captures the element along with the
// controller; both must outlive the handler.
void BuildStatisticsButton(HostObject& canvas, app::MenuController& menu) {
  HostObject& button = MakeIconButton(canvas, L::kStatisticsButton);
  OnTap(button, menu, [&menu, &button] { menu.Statistics(button); });
}

// Expects the controller to outlive this call and stores the statistics panel's host in it. The
// other two panels are not given to the menu and are linked only through the panel before them, so
// leaving out either assignment would cut off what follows.
void BuildHistoryPanels(HostObject& canvas, app::MenuController& menu) {
  game::StatisticsPanel& statistics = BuildStatistics(canvas);
  menu.panelStatistics = &statistics.host();
  game::HistoryPanel& history = BuildHistory(canvas);
  statistics.history = &history;
  history.pastGame = &BuildPastGame(canvas);
}

}  // namespace screens
