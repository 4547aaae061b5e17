#include "screens/GamePlayScreen.h"

#include <string>

#include "game/AlertInfo.h"
#include "game/CardItem.h"
#include "game/GameManager.h"
#include "game/GameOver.h"
#include "game/Player.h"
#include "game/StandardDeck.h"
#include "game/TableConfig.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GamePlayLayout.h"

namespace screens {
namespace {

namespace L = gameplay;
using engine::HostObject;
using engine::Sprite;
using engine::Vec2;

HostObject& Place(HostObject& parent, std::string name, Vec2 at, Vec2 size) {
  HostObject& o = parent.CreateChild(std::move(name));
  o.SetAnchoredPosition(at);
  o.SetSize(size);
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

engine::Button& MakeButton(HostObject& parent, const std::string& name, Vec2 at, Vec2 size, const char* sprite,
                           const char* label) {
  HostObject& o = MakeImage(parent, name, at, size, sprite);
  if (label) MakeText(o, name + "_label", {}, size, label, L::kResultsFont, L::kTextLight).set_bold(true);
  return o.AddComponent<engine::Button>();
}

// A bar of the top corner: an icon and a text.
engine::Text& MakeBar(HostObject& root, const char* name, Vec2 at, const char* icon, const char* text) {
  HostObject& bar = MakeImage(root, name, at, L::kBarSize, "panel_dark");
  const float left = -L::kBarSize.x / 2;
  MakeImage(bar, std::string(name) + "_icon", {left + L::kBarIconSize.x / 2 + 8, 0}, L::kBarIconSize, icon);
  const Vec2 text_size{L::kBarSize.x - L::kBarIconSize.x - 16, L::kBarSize.y};
  return MakeText(bar, text, {left + L::kBarIconSize.x + 16 + text_size.x / 2, 0}, text_size, "", L::kBarFont,
                  L::kTextLight);
}

// One row of card slots; a tap on a slot goes to its CardItem.
HostObject& MakeRow(HostObject& seat, const std::string& name, int slots, float y, const L::SeatLayout& layout,
                    game::Player& player) {
  const float step = layout.card.x + layout.gap;
  HostObject& row = Place(seat, name, {0, y}, {step * static_cast<float>(slots), layout.card.y});
  for (int i = 0; i < slots; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2) * step;
    HostObject& slot = MakeImage(row, name + std::to_string(i), {x, 0}, layout.card, L::kCardBack);
    auto& item = slot.AddComponent<game::CardItem>();
    item.player = &player;
    slot.AddComponent<engine::Button>().onClick.Add(&item, [&item] { item.OnClick(); });
  }
  return row;
}

game::Player& MakeSeat(HostObject& root, int id, game::GameManager& manager) {
  const L::SeatLayout& layout = L::kSeats[static_cast<std::size_t>(id)];
  const std::string name = "seat" + std::to_string(id);
  HostObject& seat = MakeImage(root, name, layout.at, layout.size, layout.frame);
  auto& player = seat.AddComponent<game::Player>();
  player.ID = id;
  player.pLAYERTYPE = id == 0 ? rules::PLAYERTYPE::PLAYER : rules::PLAYERTYPE::AI;
  player.gameManager = &manager;
  player.sprite_Eat = Sprite{L::kSpriteWin};
  player.sprite_Return = Sprite{L::kSpriteLose};
  player.sprite_eat_and_return = Sprite{L::kSpriteDraw};
  if (player.pLAYERTYPE == rules::PLAYERTYPE::AI)
    seat.AddComponent<engine::Button>().onClick.Add(&player, [&player] { player.AIOpenCard(); });

  const Vec2 corner{-layout.size.x / 2 + L::kAvatarSize.x / 2 + 8, layout.size.y / 2 - L::kAvatarSize.y / 2 - 8};
  MakeImage(seat, name + "_avatar", corner, L::kAvatarSize, layout.avatar);
  player.downParent = &MakeRow(seat, name + "_down", layout.down_slots, layout.down_y, layout, player);
  player.upParent = &MakeRow(seat, name + "_up", layout.up_slots, layout.up_y, layout, player);

  HostObject& boom = MakeImage(seat, name + "_boom", {layout.size.x / 2 - 20, layout.size.y / 2 - 20}, L::kBoomSize,
                               L::kSpriteBoom);
  boom.SetActive(false);
  player.ImageGrown = &boom;
  HostObject& result = MakeImage(seat, name + "_result", {}, L::kResultSize, L::kSpriteDraw);
  result.SetActive(false);
  player.imageAlert = result.GetComponent<engine::Image>();
  HostObject& label = MakeImage(seat, name + "_label", {0, -layout.size.y / 2 - L::kLabelBelow}, L::kLabelSize,
                                "label_frame");
  label.SetActive(false);
  player.descriptionText = &MakeText(label, name + "_label_text", {}, L::kLabelSize, "", L::kLabelFont, L::kTextLight);
  return player;
}

game::AlertInfo& MakeAlertPanel(HostObject& root) {
  // Only the middle of the table: the opponents stay within reach while an
  // invalid arrangement is being undone.
  HostObject& panel = MakeImage(root, L::kAlertPanel, L::kAlertAt, L::kAlertSize, "panel");
  auto& alert = panel.AddComponent<game::AlertInfo>();
  panel.AddComponent<engine::Button>().onClick.Add(&alert, [&alert] { alert.OnClick(); });
  MakeText(panel, L::kAlertText, {}, L::kAlertSize, L::kAlertMessage, L::kAlertFont, L::kTextDark);
  panel.SetActive(false);
  return alert;
}

game::GameOver& MakeResultsPanel(HostObject& root, game::GameManager& manager) {
  HostObject& panel = Place(root, L::kResultsPanel, {}, root.size());
  panel.AddComponent<engine::Image>(Sprite{}, L::kDim);
  auto& results = panel.AddComponent<game::GameOver>();
  results.gameManager = &manager;
  HostObject& box = MakeImage(panel, L::kResultsBox, {}, L::kResultsBoxSize, "panel");
  MakeText(box, L::kResultsTitle, {0, L::kResultsTitleY}, {L::kResultsBoxSize.x, 60}, L::kResultsTitleText,
           L::kResultsFont + 6, L::kTextDark)
      .set_bold(true);
  engine::Text** texts[] = {&results.player1_coin, &results.player2_coin, &results.player3_coin};
  for (int i = 0; i < 3; ++i) {
    const float y = L::kResultsFirstRowY - L::kResultsRowStep * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    MakeText(box, "result" + n + "_name", {L::kResultsNameX, y}, L::kResultsRowSize,
             L::kOpponentNames[static_cast<std::size_t>(i)], L::kResultsFont, L::kTextDark);
    *texts[i] = &MakeText(box, "result" + n + "_text", {L::kResultsValueX, y}, L::kResultsRowSize, "",
                          L::kResultsFont, L::kTextDark);
  }
  engine::Button& again = MakeButton(box, L::kPlayAgainButton, {-L::kPanelButtonX, L::kPanelButtonY},
                                     L::kPanelButtonSize, "button_green", L::kPlayAgainText);
  again.onClick.Add(&results, [&results, &again] { results.PlayAgain(&again.host()); });
  engine::Button& back = MakeButton(box, L::kResultsBackButton, {L::kPanelButtonX, L::kPanelButtonY},
                                    L::kPanelButtonSize, "button_blue", L::kResultsBackText);
  back.onClick.Add(&results, [&results, &back] { results.BackToMenu(&back.host()); });
  results.buttonBack = &back.host();
  panel.SetActive(false);
  return results;
}

}  // namespace

void BuildGamePlay(HostObject& root) {
  MakeImage(root, L::kTable, {}, root.size(), "table_felt");
  HostObject& manager_host = root.CreateChild(L::kGameManager);
  auto& manager = manager_host.AddComponent<game::GameManager>();
  manager.sprite_infront_portail = Sprite{L::kCardBack};
  manager.sprite_infront_lanscapce = Sprite{L::kCardBack};
  manager.SetDeck(game::StandardDeck::Make());

  manager.totalMoney = &MakeBar(root, L::kMoneyPanel, L::kMoneyAt, L::kMoneyIcon, L::kMoneyText);
  manager.moneyPerWater = &MakeBar(root, L::kStakePanel, L::kStakeAt, L::kStakeIcon, L::kStakeText);

  for (int id = 0; id < game::config::kSeats; ++id) manager.playerList.push_back(&MakeSeat(root, id, manager));
  manager.player = manager.playerList.front();

  engine::Button& back = MakeButton(root, L::kBackButton, L::kBackAt, L::kBackSize, "button_back", nullptr);
  back.onClick.Add(&manager, [&manager, &back] { manager.BackToMenu(&back.host()); });
  manager.buttonBack = &back.host();

  manager.alertInfo = &MakeAlertPanel(root);
  manager.gameOver = &MakeResultsPanel(root, manager);
}

}  // namespace screens
