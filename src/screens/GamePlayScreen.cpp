/*
 * Builds the card table's element tree from the layout constants and connects it to the game
 * components. Small helpers place elements, larger ones assemble a seat, the alert, the hint or
 * the results, and BuildGamePlay calls them in order. Elements made later are drawn over earlier
 * ones, so the order of calls is also the stacking order. The components receive plain pointers to
 * elements, and listeners hold references to components, so both must outlive their use. Parts
 * that appear only at certain moments are built here too and left inactive for the components to
 * show.
 */
#include "screens/GamePlayScreen.h"

#include <string>

#include "app/MoneyReadout.h"
#include "audio/BackgroundMusic.h"
#include "game/AlertInfo.h"
#include "game/CardItem.h"
#include "game/GameManager.h"
#include "game/GameOver.h"
#include "game/GroupReadout.h"
#include "game/Player.h"
#include "game/RulesPanel.h"
#include "game/StandardDeck.h"
#include "game/TableConfig.h"
#include "game/TableHint.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FullScreenButton.h"
#include "screens/GamePlayLayout.h"
#include "screens/Readouts.h"
#include "screens/RulesLayout.h"
#include "screens/RulesPages.h"
#include "screens/SaveWarningMark.h"
#include "screens/TableGuideView.h"
#include "util/Transition.h"

namespace screens {
namespace {

namespace L = gameplay;
using engine::HostObject;
using engine::Sprite;
using engine::Vec2;

// The anchor is left as created, so `at` counts from the parent's centre, as the layout table
// expects.
HostObject& Place(HostObject& parent, std::string name, Vec2 at, Vec2 size) {
  HostObject& o = parent.CreateChild(std::move(name));
  o.SetAnchoredPosition(at);
  o.SetSize(size);
  return o;
}

// `o`, placed for the design screen, kept as far from `edge` as it was:
// on a wider screen it stays at that edge.
HostObject& AtEdge(HostObject& o, Vec2 edge) {
  // For the top right corner this is {640, 360}, so the back button at {590, 305} ends up at {-50,
  // -55} from that corner. The sum assumes that `o` is a child of the full screen and still
  // anchored at its centre; a second call would subtract the distance again.
  const Vec2 centre_to_edge{(edge.x - 0.5f) * L::kDesignScreen.x, (edge.y - 0.5f) * L::kDesignScreen.y};
  o.SetAnchor(edge);
  o.SetAnchoredPosition(o.anchoredPosition() - centre_to_edge);
  return o;
}

// A layer as large as the screen, whatever its shape.
HostObject& FillScreen(HostObject& o) {
  o.SetStretch(true, true);
  o.SetSize({});
  return o;
}

HostObject& MakeImage(HostObject& parent, std::string name, Vec2 at, Vec2 size, const char* sprite) {
  HostObject& o = Place(parent, std::move(name), at, size);
  o.AddComponent<engine::Image>(Sprite{sprite});
  return o;
}

engine::Text& MakeText(HostObject& parent, std::string name, Vec2 at, Vec2 size, std::string text, float font,
                       engine::Color color) {
  return Place(parent, std::move(name), at, size).AddComponent<engine::Text>(std::move(text), font, color);
}

// A null label makes a button that is only a picture. Otherwise the text is a child as large as
// the button, centred on it.
engine::Button& MakeButton(HostObject& parent, const std::string& name, Vec2 at, Vec2 size, const char* sprite,
                           const char* label) {
  HostObject& o = MakeImage(parent, name, at, size, sprite);
  if (label) MakeText(o, name + "_label", {}, size, label, L::kResultsFont, L::kTextLight).set_bold(true);
  return o.AddComponent<engine::Button>();
}

// A bar of the top corner: an icon and a text.
engine::Text& MakeBar(HostObject& root, const char* name, Vec2 at, const char* icon, const char* text) {
  HostObject& bar = AtEdge(MakeImage(root, name, at, L::kBarSize, "panel_dark"), L::kBarsEdge);
  const float left = -L::kBarSize.x / 2;
  MakeImage(bar, std::string(name) + "_icon", {left + L::kBarIconSize.x / 2 + 8, 0}, L::kBarIconSize, icon);
  // With a 296-wide bar, left is -148. The icon covers -140 to -102 and the text gets 242, from
  // -94 to the bar's right end at 148.
  const Vec2 text_size{L::kBarSize.x - L::kBarIconSize.x - 16, L::kBarSize.y};
  // A line of the font is about twice its size high: the text's element
  // reaches above and below the bar, so that the digits keep their size.
  engine::Text& label = MakeText(bar, text, {left + L::kBarIconSize.x + 16 + text_size.x / 2, 0},
                                 {text_size.x, L::kBarFont * 2 + 4}, "", L::kBarFont, L::kBarText);
  label.set_bold(true);
  return label;
}

// One row of card slots; a tap on a slot goes to its CardItem.
HostObject& MakeRow(HostObject& seat, const std::string& name, int slots, float y, const L::SeatShape& shape,
                    game::Player& player) {
  // The row is as wide as its slots times the step, and the slots are centred in it. For the
  // player the step is 88: five down cards sit at -176, -88, 0, 88 and 176, and two up cards at
  // -44 and 44.
  const float step = shape.card.x + shape.gap;
  HostObject& row = Place(seat, name, {shape.rows_x, y}, {step * static_cast<float>(slots), shape.card.y});
  for (int i = 0; i < slots; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2) * step;
    HostObject& slot = MakeImage(row, name + std::to_string(i), {x, 0}, shape.card, L::kCardBack);
    auto& item = slot.AddComponent<game::CardItem>();
    item.player = &player;
    // The same offset as the slot's position in the row; change both together, or the card's home
    // will no longer be the place where it was built.
    item.home = {x, 0};
    slot.AddComponent<engine::Button>().onClick.Add(&item, [&item] { item.OnClick(); });
  }
  return row;
}

// `id` indexes the seat table, so it must be from 0 to 3, and 0 is the person playing. The seat
// and its rows refer to each other: the Player gets the row objects, and each CardItem in them
// gets the Player. Readouts, marks and the result image come after the rows so that they are drawn
// over the cards.
game::Player& MakeSeat(HostObject& root, int id, game::GameManager& manager) {
  const L::SeatPlace& place = L::kSeats[static_cast<std::size_t>(id)];
  const L::SeatShape& shape = *place.shape;
  const std::string name = "seat" + std::to_string(id);
  HostObject& seat = MakeImage(root, name, place.at, shape.size, shape.frame);
  auto& player = seat.AddComponent<game::Player>();
  player.ID = id;
  player.pLAYERTYPE = id == 0 ? rules::PLAYERTYPE::PLAYER : rules::PLAYERTYPE::AI;
  player.gameManager = &manager;
  player.sprite_Eat = Sprite{L::kSpriteWin};
  player.sprite_Return = Sprite{L::kSpriteLose};
  player.sprite_eat_and_return = Sprite{L::kSpriteDraw};
  // Only an opponent's frame is a button; on the player's own seat just the card slots react to
  // taps.
  if (player.pLAYERTYPE == rules::PLAYERTYPE::AI)
    seat.AddComponent<engine::Button>().onClick.Add(&player, [&player] { player.AIOpenCard(); });

  MakeImage(seat, name + "_avatar", shape.avatar_at, L::kAvatarSize, place.avatar);
  player.downParent = &MakeRow(seat, name + "_down", shape.down_slots, shape.down_y, shape, player);
  player.upParent = &MakeRow(seat, name + "_up", shape.up_slots, shape.up_y, shape, player);
  player.downScore = &MakeReadout(seat, name + "_down_score", {shape.down_score_x, shape.down_y}, shape.score,
                                  shape.points_font, shape.waters_font);
  player.upScore = &MakeReadout(seat, name + "_up_score", {shape.up_score_x, shape.up_y}, shape.score,
                                shape.points_font, shape.waters_font);
  if (player.pLAYERTYPE == rules::PLAYERTYPE::PLAYER) {
    // Built with the valid picture but hidden. The Player gets the Image rather than the host,
    // along with both sprites to switch between.
    HostObject& mark = MakeImage(seat, L::kArrangementMark, L::kMarkAt, L::kMarkSize, L::kMarkValid);
    mark.SetActive(false);
    player.arrangementMark = mark.GetComponent<engine::Image>();
    player.sprite_valid = Sprite{L::kMarkValid};
    player.sprite_invalid = Sprite{L::kMarkInvalid};
  }

  HostObject& boom = MakeImage(seat, name + "_boom", shape.boom_at, {shape.boom, shape.boom}, L::kSpriteBoom);
  util::Transition::Attach(boom, util::anim::kBurst);
  boom.SetActive(false);
  player.ImageGrown = &boom;
  HostObject& result = MakeImage(seat, name + "_result", shape.result_at, {shape.result, shape.result}, L::kSpriteDraw);
  util::Transition::Attach(result, util::anim::kBadge);
  result.SetActive(false);
  player.imageAlert = result.GetComponent<engine::Image>();
  // kLabelBelow runs from the seat's edge to the label's centre. For the player's 246-high seat
  // that is -123 - 24 = -147, and the 44-high label starts 2 below the frame.
  HostObject& label =
      MakeImage(seat, name + "_label", {0, -shape.size.y / 2 - L::kLabelBelow}, shape.label, "label_frame");
  label.SetActive(false);
  // The text is 16 narrower than its plate, which keeps 8 free at each end.
  player.descriptionText = &MakeText(label, name + "_label_text", {}, shape.label - Vec2{16, 0}, "", L::kLabelFont,
                                     L::kTextLight);
  player.descriptionText->set_bold(true);
  return player;
}

// Under the seats, so that the dealt cards fly over it.
HostObject& MakeDeck(HostObject& root) {
  HostObject& deck = Place(root, L::kDeck, L::kDeckAt, L::kDeckCard);
  // The offset grows with i: the card at the bottom lies at {-4, -6}, the next at {-2, -3} and the
  // top one at {0, 0}, exactly on the deck's own place.
  for (int i = 2; i >= 0; --i)  // the lowest first, drawn first
    MakeImage(deck, L::kDeck + std::string("_card") + std::to_string(i), L::kDeckEdge * float(i), L::kDeckCard,
              L::kCardBack);
  deck.SetActive(false);
  return deck;
}

// The panel and the reason are siblings under the root rather than parent and child, so hiding the
// panel does not hide the reason. Both carry a button that calls the same AlertInfo, which lives
// on the panel and also controls the reason.
game::AlertInfo& MakeAlertPanel(HostObject& root) {
  // Only the middle of the table: the opponents stay within reach while an
  // invalid arrangement is being undone.
  HostObject& panel = MakeImage(root, L::kAlertPanel, L::kAlertAt, L::kAlertSize, "panel");
  auto& alert = panel.AddComponent<game::AlertInfo>();
  panel.AddComponent<engine::Button>().onClick.Add(&alert, [&alert] { alert.OnClick(); });
  MakeText(panel, L::kAlertText, L::kAlertTextAt, L::kAlertTextSize, L::kAlertMessage, L::kAlertFont, L::kTextDark);
  util::Transition::Attach(panel, util::anim::kPanel);
  panel.SetActive(false);

  // The reason, drawn over the panel's lower half while the panel shows and
  // on its own after: a tap on it is a tap on the panel.
  HostObject& reason = MakeImage(root, L::kAlertReason, L::kAlertAt + L::kAlertReasonAt, L::kAlertReasonSize, "panel");
  reason.AddComponent<engine::Button>().onClick.Add(&alert, [&alert] { alert.OnClick(); });
  alert.reason = &reason;
  alert.downScore = &MakeReadout(reason, L::kAlertDownScore, {-L::kAlertScoreX, 0}, L::kAlertScore,
                                 L::kAlertPointsFont, L::kAlertWatersFont);
  // The sign's box is 70 wide, from -35 to 35, while the readouts' inner edges are at -46 and 46,
  // so the three don't touch.
  MakeText(reason, L::kAlertSign, {}, {L::kAlertScoreX, L::kAlertScore.y}, "<", L::kAlertSignFont, L::kInvalidRed)
      .set_bold(true);
  alert.upScore = &MakeReadout(reason, L::kAlertUpScore, {L::kAlertScoreX, 0}, L::kAlertScore, L::kAlertPointsFont,
                               L::kAlertWatersFont);
  util::Transition::Attach(reason, util::anim::kPanel);
  reason.SetActive(false);
  return alert;
}

// The button and its value are separate children of the root, moved to the same edge, so they stay
// 90 apart on any screen shape. Keeping the value outside the button also means a tap on it is not
// a tap on the hint.
game::TableHint& MakeHint(HostObject& root, game::GameManager& manager) {
  HostObject& button = AtEdge(MakeImage(root, L::kHintButton, L::kHintAt, L::kHintSize, L::kHintSprite), L::kHintEdge);
  auto& hint = button.AddComponent<game::TableHint>();
  hint.gameManager = &manager;
  button.AddComponent<engine::Button>().onClick.Add(&hint, [&hint] { hint.OnClick(); });
  // The value hangs under the button, on the table itself.
  HostObject& value =
      AtEdge(MakeImage(root, L::kHintValue, L::kHintValueAt, L::kHintValueSize, "label_frame"), L::kHintEdge);
  hint.valuePanel = &value;
  hint.valueText = &MakeText(value, L::kHintValueText, {}, {L::kHintValueSize.x - 16, L::kHintValueFont * 2 + 4}, "",
                             L::kHintValueFont, L::kWatersText);
  hint.valueText->set_bold(true);
  // The mark is centred on the same spot as the text, so the two are alternatives and are not
  // meant to show together.
  hint.valueMark = MakeImage(value, L::kHintValueMark, {}, L::kHintMarkSize, L::kMarkInvalid).GetComponent<engine::Image>();
  value.SetActive(false);
  return hint;
}

// One row of the results: the opponent's portrait and name, the result and
// what it came to.
void MakeResultRow(HostObject& box, game::GameOver& results, int id, float y) {
  // `id` is an opponent's seat, 1 to 3. Names and amounts are stored from 0, hence i = id - 1,
  // while the seat table starts with the player, hence i + 1 for the portrait.
  const std::string n = std::to_string(id);
  const auto i = static_cast<std::size_t>(id - 1);
  MakeImage(box, "result" + n + "_avatar", {L::kResultsAvatarX, y}, L::kResultsAvatarSize, L::kSeats[i + 1].avatar);
  MakeText(box, "result" + n + "_name", {L::kResultsNameX, y}, L::kResultsNameSize, L::kOpponentNames[i],
           L::kResultsFont, L::kTextDark);
  // GameOver has three separate members for these texts; this array of their addresses lets the
  // row number choose which one to set.
  engine::Text** texts[] = {&results.player1_coin, &results.player2_coin, &results.player3_coin};
  *texts[i] = &MakeText(box, "result" + n + "_text", {L::kResultsValueX, y}, L::kResultsValueSize, "", L::kResultsFont,
                        L::kTextDark);
  results.amountTexts[i] = &MakeText(box, "result" + n + "_amount", {L::kResultsAmountX, y}, L::kResultsAmountSize, "",
                                     L::kResultsFont, L::kTextDark);
  results.amountTexts[i]->set_bold(true);
}

// Your split against the best, on a band of its own: the player's portrait
// with the expected waters of the split played (and a check when it was the
// best), the hint's bulb with the best split's.
void MakeSplitRow(HostObject& box, game::GameOver& results) {
  HostObject& row = Place(box, L::kResultSplit, {0, L::kResultsSplitY}, L::kResultsSplitSize);
  row.AddComponent<engine::Image>(Sprite{}, L::kResultsSplitBand);
  results.splitRow = &row;
  auto half = [&](float x, const char* icon_name, const char* icon, const char* text_name, bool bold) -> engine::Text& {
    // For the left half, x = -150 puts the icon's centre at -259 and its right edge at -236. The
    // text is centred at -127 and starts at -227, so 9 stays free between them; the right half
    // repeats this 300 further along.
    const float icon_x = x - L::kResultsSplitTextSize.x / 2 - L::kResultsSplitIconSize.x / 2 + 14;
    MakeImage(row, icon_name, {icon_x, 0}, L::kResultsSplitIconSize, icon);
    engine::Text& text = MakeText(row, text_name, {x + L::kResultsSplitIconSize.x / 2, 0}, L::kResultsSplitTextSize, "",
                                  L::kResultsSplitFont, L::kTextDark);
    text.set_bold(bold);
    return text;
  };
  results.playedText = &half(-L::kResultsSplitHalf, L::kResultPlayedIcon, L::kPlayerAvatar, L::kResultPlayedText, false);
  results.bestText = &half(L::kResultsSplitHalf, L::kResultBestIcon, L::kHintSprite, L::kResultBestText, true);
  // The check sits on the portrait's corner; the refusal mark takes the best's place.
  const Vec2 corner = Vec2{-L::kResultsSplitHalf - L::kResultsSplitTextSize.x / 2 + 14 + 4, -14};
  results.playedMark = &MakeImage(row, L::kResultPlayedMark, corner, L::kResultsSplitMarkSize, L::kMarkValid);
  results.bestMark = &MakeImage(row, L::kResultBestMark, {L::kResultsSplitHalf + L::kResultsSplitIconSize.x / 2, 0},
                                L::kHintMarkSize, L::kMarkInvalid);
  // The marks are hidden one by one as well as with the row, so that showing the row does not
  // bring them up.
  results.playedMark->SetActive(false);
  results.bestMark->SetActive(false);
  row.SetActive(false);
}

game::GameOver& MakeResultsPanel(HostObject& root, game::GameManager& manager) {
  // The GameOver component and the dimming sit on this full-screen layer, and the visible box is
  // its child, so hiding the layer puts the whole of the results away.
  HostObject& panel = FillScreen(Place(root, L::kResultsPanel, {}, {}));
  panel.AddComponent<engine::Image>(Sprite{}, L::kDim);
  auto& results = panel.AddComponent<game::GameOver>();
  results.gameManager = &manager;
  HostObject& box = MakeImage(panel, L::kResultsBox, {}, L::kResultsBoxSize, "panel");
  MakeText(box, L::kResultsTitle, {0, L::kResultsTitleY}, L::kResultsTitleSize, L::kResultsTitleText,
           L::kResultsFont + 6, L::kTextDark)
      .set_bold(true);
  results.practiceMark =
      &MakeImage(box, L::kResultsPractice, L::kResultsPracticeAt, L::kResultsPracticeSize, L::kReplayMarkSprite);
  results.practiceMark->SetActive(false);
  // The rows come at 156, 98 and 40, which leaves the rule at -4 and the total at -44 below the
  // last of them. A fourth row would land at -18, on top of both.
  for (int id = 1; id <= 3; ++id)
    MakeResultRow(box, results, id, L::kResultsFirstRowY - L::kResultsRowStep * static_cast<float>(id - 1));

  Place(box, L::kResultsRule, {0, L::kResultsRuleY}, L::kResultsRuleSize)
      .AddComponent<engine::Image>(Sprite{}, L::kResultsRuleColor);
  MakeText(box, L::kResultTotalName, {L::kResultsNameX, L::kResultsTotalY}, L::kResultsTotalSize, L::kResultTotalLabel,
           L::kResultsTotalFont, L::kTextDark)
      .set_bold(true);
  results.totalText = &MakeText(box, L::kResultTotalText, {L::kResultsAmountX, L::kResultsTotalY}, L::kResultsTotalSize,
                                "", L::kResultsTotalFont, L::kTextDark);
  results.totalText->set_bold(true);
  // An even result uses the dark text colour that the amounts are created with.
  results.wonColor = L::kAmountWon;
  results.lostColor = L::kAmountLost;
  results.evenColor = L::kTextDark;
  MakeSplitRow(box, results);

  engine::Button& again = MakeButton(box, L::kPlayAgainButton, {-L::kPanelButtonX, L::kPanelButtonY},
                                     L::kPanelButtonSize, "button_green", L::kPlayAgainText);
  // The listener passes the host of the tapped button along, and so needs the button itself as
  // well as the results; the back button does the same.
  again.onClick.Add(&results, [&results, &again] { results.PlayAgain(&again.host()); });
  engine::Button& back = MakeButton(box, L::kResultsBackButton, {L::kPanelButtonX, L::kPanelButtonY},
                                    L::kPanelButtonSize, "button_blue", L::kResultsBackText);
  back.onClick.Add(&results, [&results, &back] { results.BackToMenu(&back.host()); });
  results.buttonBack = &back.host();
  util::Transition::Attach(panel, util::anim::kPanel, &box);
  panel.SetActive(false);
  return results;
}

}  // namespace

void BuildGamePlay(HostObject& root) {
  // The felt comes first, so that it lies under the rest of the table.
  FillScreen(MakeImage(root, L::kTable, {}, {}, "table_felt"));
  root.AddComponent<audio::BackgroundMusic>().piece = L::kMusic;
  HostObject& manager_host = root.CreateChild(L::kGameManager);
  auto& manager = manager_host.AddComponent<game::GameManager>();
  manager.sprite_infront_portail = Sprite{L::kCardBack};
  manager.sprite_infront_lanscapce = Sprite{L::kCardBack};
  manager.sprite_empty_place = Sprite{L::kEmptyPlace};
  manager.SetDeck(game::StandardDeck::Make());

  manager.totalMoney = &MakeBar(root, L::kMoneyPanel, L::kMoneyAt, L::kMoneyIcon, L::kMoneyText);
  // The readout goes on the text's own host, beside the Text it belongs with. The bar around it is
  // that host's parent, which is how the save warning below gets to it, since MakeBar returns only
  // the text.
  manager.totalMoney->host().AddComponent<app::MoneyReadout>();
  if (HostObject* bar = manager.totalMoney->host().parent()) AddSaveWarning(*bar, L::kBarSize);
  manager.deck = &MakeDeck(root);
  manager.moneyPerWater = &MakeBar(root, L::kStakePanel, L::kStakeAt, L::kStakeIcon, L::kStakeText);
  manager.replayMark =
      &AtEdge(MakeImage(root, L::kReplayMark, L::kReplayMarkAt, L::kReplayMarkSize, L::kReplayMarkSprite), L::kBarsEdge);
  manager.replayMark->SetActive(false);

  // Seats are added in id order, so a seat's index in playerList equals its ID and front() is the
  // person playing. The count comes from the game's configuration and must not exceed the four
  // places in the layout's seat table.
  for (int id = 0; id < game::config::kSeats; ++id) manager.playerList.push_back(&MakeSeat(root, id, manager));
  manager.player = manager.playerList.front();

  engine::Button& back = MakeButton(root, L::kBackButton, L::kBackAt, L::kBackSize, "button_back", nullptr);
  // MakeButton places it from the screen's centre, and this turns that into a distance from the
  // corner.
  AtEdge(back.host(), L::kBackEdge);
  back.onClick.Add(&manager, [&manager, &back] { manager.BackToMenu(&back.host()); });
  manager.buttonBack = &back.host();

  manager.tableHint = &MakeHint(root, manager);
  // The button is anchored at the centre first because kFullScreenAt is measured from there.
  // AtEdge then makes {410, 305} into {-230, -55} from the top right corner, on the same line as
  // the back button.
  AtEdge(AddFullScreenButton(root, {0.5f, 0.5f}, L::kFullScreenAt, L::kFullScreenSize), L::kFullScreenEdge);
  // Under the panels, which cover it while they are up.
  engine::Button& rules = MakeButton(root, rules_layout::kButton, rules_layout::kTableButtonAt,
                                     rules_layout::kTableButtonSize, rules_layout::kButtonSprite, nullptr);
  // Tied to the same edge as the back button, so the two keep their spacing when the screen is
  // wider.
  AtEdge(rules.host(), L::kBackEdge);
  // The alert is made before the results, so the results cover it if both are up.
  manager.alertInfo = &MakeAlertPanel(root);
  manager.gameOver = &MakeResultsPanel(root, manager);
  BuildTableGuide(root, manager);
  game::RulesPanel& panel = BuildRulesPanel(root);
  // The listener is added only now because the button had to be made before the panels to lie
  // under them, and the rules panel it opens did not exist then.
  rules.onClick.Add(&panel, [&panel, &rules] { panel.Open(rules.host()); });
}

}  // namespace screens
