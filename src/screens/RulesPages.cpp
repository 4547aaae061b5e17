/*
 * Builds the rules panel and draws its pages from sample hands. BuildRulesPanel makes the modal,
 * its frame and its buttons, and for each entry of kPages it makes a page object, wraps it in a
 * Page and lets that entry's function fill it. A page function lays a felt first and the cards
 * over it, takes back from Cards the hand just drawn, and passes that hand to HandRules for the
 * scores and waters it shows. The cards and the scores beside them thus come from the same data in
 * rules_layout and follow the game's own scoring.
 */
#include "screens/RulesPages.h"

#include <string>

#include "game/GroupReadout.h"
#include "game/RulesPanel.h"
#include "game/Settlement.h"
#include "game/StandardDeck.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/HandRules.h"
#include "rules/Settlement.h"
#include "screens/MenuParts.h"
#include "screens/Readouts.h"
#include "screens/RulesLayout.h"
#include "util/Transition.h"

namespace screens {
namespace {

namespace L = rules_layout;
namespace M = menu_layout;
using engine::HostObject;
using engine::Vec2;
using namespace menu_parts;
using rules::CardScoreType;
using rules::GroupScore;
using rules::HandRules;

// As an anchor this makes positions count from the middle of the parent, with x growing to the
// right and y upwards.
constexpr Vec2 kCentre{0.5f, 0.5f};

// One page's parts, named after the page: rules_page2_duel0_mine ...
class Page {
 public:
  // The page object is held by reference, so it must outlive this helper. The helper itself can go
  // once the page is filled, as the parts it makes belong to the page object.
  Page(HostObject& page, std::string name) : page_(page), name_(std::move(name)) {}

  // Draws the first `count` cards of `shown` from left to right and returns the same cards in the
  // same order for scoring. `first` is the place of the first card, not the middle of the row, so
  // a caller centres a row by starting (count - 1) / 2 steps to the left: one step for three
  // cards, half a step for two. `count` must not pass N, as the array is read without a bounds
  // check.
  template <std::size_t N>
  std::vector<rules::Card> Cards(const std::string& part, const std::array<L::Shown, N>& shown, int count, Vec2 first,
                                 Vec2 size = L::kCard, float step = L::kCardStep) {
    std::vector<rules::Card> cards;
    for (int i = 0; i < count; ++i) {
      const L::Shown& card = shown[static_cast<std::size_t>(i)];
      cards.push_back({card.suit, card.value});
      MakeImage(page_, Name(part + std::to_string(i)), game::StandardDeck::SpriteName(card.suit, card.value).c_str(),
                kCentre, {first.x + step * static_cast<float>(i), first.y}, size);
    }
    return cards;
  }

  // A readout as the table's: its points or kind over its waters.
  void Readout(const std::string& part, Vec2 at, const GroupScore& score) {
    MakeReadout(page_, Name(part), at, L::kReadout, L::kPointsFont, L::kWatersFont).Show(score);
  }
  // Its points or kind alone, in a square: a kind whatever its waters.
  void Kind(const std::string& part, Vec2 at, const GroupScore& score) {
    // The false leaves the waters out, which is why Beats can pass scores whose waters are only a
    // filler 0.
    MakeReadout(page_, Name(part), at, L::kKindReadout, L::kPointsFont, L::kWatersFont).Show(score, false);
  }

  engine::Text& Words(const std::string& part, const std::string& text, Vec2 at, float width, float font = L::kFont,
                      engine::Color colour = L::kText) {
    // The box is two font sizes and 4 units high, so a font of 30 gets a height of 64.
    engine::Text& words = MakeText(page_, Name(part), text, kCentre, at, {width, font * 2 + 4}, font, colour);
    words.set_bold(true);
    return words;
  }

  void Picture(const std::string& part, const char* sprite, Vec2 at, Vec2 size) {
    MakeImage(page_, Name(part), sprite, kCentre, at, size);
  }

  // The cards lie on a strip of the table's felt, as they do at the table.
  void Felt(const std::string& part, Vec2 at, Vec2 size) {
    MakeImage(page_, Name(part), nullptr, kCentre, at, size, L::kFelt);
  }

 private:
  // The page's name in front keeps parts apart that are called the same on two pages, such as
  // row0_felt, which both Points and Waters make.
  std::string Name(const std::string& part) const { return name_ + "_" + part; }
  HostObject& page_;
  std::string name_;
};

// The player's waters against one group, signed, and their colour.
std::string Signed(int waters) { return (waters > 0 ? "+" : "") + std::to_string(waters); }
engine::Color Tint(int waters) { return waters > 0 ? L::kWin : waters < 0 ? L::kLose : L::kText; }
// Compares the kinds alone and relies on CardScoreType running from the weakest to the strongest.
// Two groups of one kind show "=" even when their waters differ.
const char* Sign(const GroupScore& mine, const GroupScore& theirs) {
  return mine.cardScoreType > theirs.cardScoreType ? ">" : mine.cardScoreType < theirs.cardScoreType ? "<" : "=";
}

// How a group's points count: the last digit of the sum, tens and faces 0.
void Points(Page& page) {
  for (std::size_t r = 0; r < L::kPointsRows.size(); ++r) {
    const L::PointsRow& row = L::kPointsRows[r];
    // kRowsY3 is read by the row's index, so it needs a height for each entry of kPointsRows.
    const float y = L::kRowsY3[r];
    const std::string n = "row" + std::to_string(r);
    page.Felt(n + "_felt", {-330, y}, {300, 120});
    // The start moves left by half the row's length, so that two cards or three are both centred
    // on the felt at -330.
    const auto cards = page.Cards(n + "_card", row.cards, row.count, {-330 - L::kCardStep * (row.count - 1) / 2.0f, y});
    // The sum is ready text from the layout, while the score beside it is worked out from the
    // cards. Whoever changes a row's cards must change its text too.
    page.Words(n + "_sum", row.sum, {40, y}, 420);
    page.Readout(n + "_score", {330, y}, HandRules::PlayerGroup(cards));
  }
}

// Face cards only, three of a kind, one suit and mixed suits, with their waters.
void Waters(Page& page) {
  for (std::size_t r = 0; r < L::kWatersRows.size(); ++r) {
    const float y = L::kRowsY4[r];
    const std::string n = "row" + std::to_string(r);
    page.Felt(n + "_felt", {-120, y}, {270, 108});
    // Each row here has three cards, so the first lies one step to the left of the felt's middle.
    const auto cards = page.Cards(n + "_card", L::kWatersRows[r], 3, {-120 - L::kCardStep, y});
    page.Readout(n + "_score", {150, y}, HandRules::PlayerGroup(cards));
  }
}

// The order of the kinds, then a group against a group: the winner takes its
// own waters; equal kinds take nothing.
void Beats(Page& page) {
  // Written by hand from the strongest kind to the weakest, not sorted, so it has to be kept in
  // step with the order of CardScoreType that Sign compares by.
  const std::array<GroupScore, 7> order = {{{CardScoreType::SAM, 0}, {CardScoreType::ONG3, 0}, {CardScoreType::NUM_9, 0},
                                            {CardScoreType::NUM_8, 0}, {CardScoreType::NUM_7, 0},
                                            {CardScoreType::NUM_1, 0}, {CardScoreType::NUM_0, 0}}};
  // Seven kinds one step apart: starting three steps to the left puts the fourth, index 3, at x =
  // 0. Each sign stands half a step after its kind, so the last kind has none.
  const float left = -L::kOrderStep * 3;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const float x = left + L::kOrderStep * static_cast<float>(i);
    page.Kind("order" + std::to_string(i), {x, L::kOrderY}, order[i]);
    // From 7 down to 1 the order goes on the same way.
    if (i + 1 < order.size())
      page.Words("order" + std::to_string(i) + "_sign", i == 4 ? "…" : ">", {x + L::kOrderStep / 2, L::kOrderY}, 70,
                 L::kSignFont);
  }
  for (std::size_t d = 0; d < L::kDuels.size(); ++d) {
    const float y = L::kDuelsY[d];
    const std::string n = "duel" + std::to_string(d);
    page.Felt(n + "_felt", {-360, y}, {190, 110});
    const auto mine = page.Cards(n + "_mine", L::kDuels[d].mine, 2, {-360 - L::kCardStep / 2, y});
    page.Felt(n + "_theirs_felt", {110, y}, {190, 110});
    const auto theirs = page.Cards(n + "_theirs", L::kDuels[d].theirs, 2, {110 - L::kCardStep / 2, y});
    // Both sides are scored by the same function. The sign below then looks only at the kinds,
    // while the waters come from CompareGroups.
    const GroupScore my_score = HandRules::PlayerGroup(mine), their_score = HandRules::PlayerGroup(theirs);
    page.Readout(n + "_mine_score", {-215, y}, my_score);
    page.Words(n + "_sign", Sign(my_score, their_score), {-127, y}, 70, L::kSignFont);
    page.Readout(n + "_theirs_score", {-40, y}, their_score);
    // Counted from the player's side because the player's score goes first: 2 reads "+2" in the
    // winning colour, -2 reads "-2" in the losing one, and 0 stays in the plain text colour.
    const int waters = HandRules::CompareGroups(my_score, their_score);
    page.Words(n + "_waters", Signed(waters), {330, y}, 160, L::kFont + 6, Tint(waters));
  }
}

// Both groups 8 or more, face cards only or three of a kind: a boom wins both
// groups' waters at once.
void Boom(Page& page) {
  page.Felt("down_felt", {-300, 80}, {300, 124});
  const auto down = page.Cards("down", L::kBoomDown, 3, {-300 - L::kCardStep, 80});
  page.Felt("up_felt", {-300, -90}, {300, 124});
  const auto up = page.Cards("up", L::kBoomUp, 2, {-300 - L::kCardStep / 2, -90});
  const GroupScore down_score = HandRules::PlayerGroup(down), up_score = HandRules::PlayerGroup(up);
  page.Readout("down_score", {-80, 80}, down_score);
  page.Readout("up_score", {-80, -90}, up_score);
  // These words are fixed and not worked out from the scores, so kBoomDown and kBoomUp must stay
  // groups that satisfy them.
  page.Words("down_rule", "≥ 8", {40, 80}, 140);
  page.Words("up_rule", "≥ 8", {40, -90}, 140);
  page.Picture("boom", "boom", {300, 60}, L::kBoomSize);
  // A boom is shown without an opponent's cards, so the two groups' own waters are added directly
  // and not compared. Waters of 3 and 2 would read "+3 +2 = +5".
  const int waters = down_score.waters + up_score.waters;
  page.Words("waters", Signed(down_score.waters) + " " + Signed(up_score.waters) + " = " + Signed(waters), {300, -110},
             320, L::kFont + 4, Tint(waters));
}

// The table's own layout: the up group over the down group; refused when the
// down group is weaker.
template <std::size_t D, std::size_t U>
void Arrangement(Page& page, const std::string& n, float x, const std::array<L::Shown, D>& down_cards,
                 const std::array<L::Shown, U>& up_cards) {
  // `x` is the middle of one whole arrangement, and the felt lies 60 to its left to leave room for
  // the readouts. Called with -260 and 260, the felts are centred at -320 and 200.
  page.Felt(n + "_felt", {x - 60, 30}, {300, 270});
  // Two up cards and three down cards are read whatever the arrays' sizes, so U must be at least 2
  // and D at least 3.
  const auto up = page.Cards(n + "_up", up_cards, 2, {x - 60 - L::kCardStep / 2, 100});
  const auto down = page.Cards(n + "_down", down_cards, 3, {x - 60 - L::kCardStep, -40});
  const GroupScore up_score = HandRules::PlayerGroup(up), down_score = HandRules::PlayerGroup(down);
  page.Readout(n + "_up_score", {x + 150, 100}, up_score);
  page.Readout(n + "_down_score", {x + 150, -40}, down_score);
  // The down group goes first. The mark, the sign and the colour below all follow this one answer,
  // so they cannot disagree.
  const bool valid = HandRules::IsValidArrangement(down_score.cardScoreType, up_score.cardScoreType);
  page.Picture(n + "_mark", valid ? "mark_valid" : "mark_invalid", {x - 80, -175}, L::kMarkSize);
  // Prints the underlying numbers of CardScoreType, so renumbering the enum would change what the
  // page says.
  page.Words(n + "_rule",
             std::to_string(static_cast<int>(down_score.cardScoreType)) + (valid ? " ≥ " : " < ") +
                 std::to_string(static_cast<int>(up_score.cardScoreType)),
             {x + 60, -175}, 200, L::kFont + 4, valid ? L::kWin : L::kLose);
}

void DownNotWeaker(Page& page) {
  Arrangement(page, "refused", -260, L::kWeakDown, L::kWeakUp);
  Arrangement(page, "valid", 260, L::kStrongDown, L::kStrongUp);
}

// One opponent settled, group by group, as the table settles it.
void Example(Page& page) {
  constexpr float kMine = -385, kTheirs = 115;  // the middle of each side's cards
  constexpr Vec2 kFelt{270, 120};
  page.Picture("mine", "avatar_player", {kMine, 200}, L::kAvatarSize);
  page.Picture("theirs", "avatar_1", {kTheirs, 200}, L::kAvatarSize);
  // Index 0 is the down group and index 1 the up group, the same order as in `duels`, since the
  // loop below uses one index for both.
  const std::array<float, 2> rows = {90, -50};
  page.Felt("down_felt", {kMine, rows[0]}, kFelt);
  const auto my_down = page.Cards("mine_down", L::kMyDown, 3, {kMine - L::kCardStep, rows[0]});
  page.Felt("up_felt", {kMine, rows[1]}, kFelt);
  const auto my_up = page.Cards("mine_up", L::kMyUp, 2, {kMine - L::kCardStep / 2, rows[1]});
  page.Felt("theirs_down_felt", {kTheirs, rows[0]}, kFelt);
  const auto their_down = page.Cards("theirs_down", L::kTheirDown, 3, {kTheirs - L::kCardStep, rows[0]});
  page.Felt("theirs_up_felt", {kTheirs, rows[1]}, kFelt);
  const auto their_up = page.Cards("theirs_up", L::kTheirUp, 2, {kTheirs - L::kCardStep / 2, rows[1]});

  // The opponent's groups are its points and the suit rule, as its own
  // arrangement scores them when they hold no face cards only nor three of a kind.
  const rules::SeatScore me{HandRules::PlayerGroup(my_down), HandRules::PlayerGroup(my_up),
                            HandRules::IsBoomPair(HandRules::GetCardScoreType(my_down), HandRules::GetCardScoreType(my_up))};
  // The last field is the boom flag, worked out for the player above and set to false here for the
  // opponent.
  const rules::SeatScore them{HandRules::PointGroup(their_down), HandRules::PointGroup(their_up), false};
  const std::array<std::pair<GroupScore, GroupScore>, 2> duels = {{{me.down, them.down}, {me.up, them.up}}};
  for (std::size_t i = 0; i < duels.size(); ++i) {
    const std::string n = i == 0 ? "down" : "up";
    const auto& [mine, theirs] = duels[i];
    page.Readout(n + "_mine_score", {-205, rows[i]}, mine);
    page.Words(n + "_sign", Sign(mine, theirs), {-135, rows[i]}, 70, L::kSignFont);
    page.Readout(n + "_theirs_score", {-65, rows[i]}, theirs);
    const int waters = HandRules::CompareGroups(mine, theirs);
    page.Words(n + "_waters", Signed(waters), {380, rows[i]}, 160, L::kFont + 6, Tint(waters));
  }
  // The total comes from NetWaters and the two parts before it from CompareGroups, so the printed
  // sum adds up only while the sample hands make both agree.
  const int net = rules::NetWaters(me, them);
  page.Words("sum", Signed(HandRules::CompareGroups(me.down, them.down)) + " " +
                        Signed(HandRules::CompareGroups(me.up, them.up)) + " = " + Signed(net),
             {-150, -190}, 360, L::kFont + 4, Tint(net));
  page.Picture("label", "label_frame", {260, -190}, L::kLabelSize);
  page.Words("label_text", game::Settlement::LabelText(net, L::kExampleStake), {260, -190}, L::kLabelSize.x - 16,
             L::kLabelFont, {1, 1, 1, 1});
}

using PageBuilder = void (*)(Page&);
// One function for each title, in the order of kTitles, as the loop below pairs them by index. A
// function too many does not compile, but one too few leaves a null pointer that the loop would
// call.
constexpr std::array<PageBuilder, L::kTitles.size()> kPages = {Points, Waters, Beats, Boom, DownNotWeaker, Example};

}  // namespace

game::RulesPanel& BuildRulesPanel(HostObject& canvas) {
  HostObject& modal = MakeModal(canvas, L::kPanel);
  auto& panel = modal.AddComponent<game::RulesPanel>();
  HostObject& frame = MakeFrame(modal, L::kFrame, L::kFrameSize, L::kTitle, L::kTitles[0], L::kTitleAt, L::kTitleSize);
  frame.SetAnchoredPosition({0, L::kRaise});
  util::Transition::Attach(modal, util::anim::kPanel, &frame);
  // Looks the title up by the name MakeFrame was given above, so both places must use the same
  // constant.
  panel.title = frame.Find(L::kTitle)->GetComponent<engine::Text>();
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    const std::string name = L::kPagePrefix + std::to_string(i);
    // Clear, so that a tap anywhere on the page turns it.
    HostObject& page = MakeImage(frame, name, nullptr, kCentre, L::kPageAt, L::kPageSize, {1, 1, 1, 0});
    page.SetLocalScale({L::kPageScale, L::kPageScale, 1});
    // The handlers capture the panel by reference. It sits on the modal that holds these pages and
    // buttons.
    OnTap(page, panel, [&panel] { panel.Next(); });
    Page parts(page, name);
    kPages[i](parts);
    // A page and its title are added together, so that one index serves both lists.
    panel.pages.push_back(&page);
    panel.titles.emplace_back(L::kTitles[i]);
  }
  HostObject& previous = MakeImage(frame, L::kPrevious, L::kTurnSprite, kCentre, {-L::kTurnX, L::kTurnY}, L::kTurnSize);
  previous.SetLocalEulerAngles({0, 0, 180});  // the arrow's picture points right
  OnTap(previous, panel, [&panel] { panel.Previous(); });
  panel.previous = &previous;
  HostObject& next = MakeImage(frame, L::kNext, L::kTurnSprite, kCentre, {L::kTurnX, L::kTurnY}, L::kTurnSize);
  OnTap(next, panel, [&panel] { panel.Next(); });
  panel.next = &next;
  // The text starts empty, and the panel gets a pointer to it for filling in.
  panel.number = &MakeText(frame, L::kNumber, "", kCentre, {0, L::kTurnY}, {200, L::kNumberFont * 2 + 4},
                           L::kNumberFont, L::kText);
  panel.number->set_bold(true);
  HostObject& close = MakeImage(frame, L::kClose, M::kCloseSprite, {1, 1}, L::kCloseAt, M::kCloseSize);
  OnTap(close, panel, [&panel] { panel.Close(); });
  return panel;
}

}  // namespace screens
