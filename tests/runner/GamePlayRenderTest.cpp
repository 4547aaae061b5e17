#include <algorithm>
#include <string>

#include "app/GameData.h"
#include "game/GameManager.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "screens/Screens.h"
#include "screens/TableDealer.h"
#include "support/GamePictures.h"
#include "support/RenderFixture.h"

namespace {

// The table as a player sees it, state by state: every text on the screen,
// drawn whole.
class GamePlayRenderTest : public testing_support::RenderTest {
 protected:
  GamePlayRenderTest() : RenderTest(testing_support::GamePictures(), 7) {}

  void SetUp() override {
    store().SetInt(app::GameData::kMoneyKey, 250000);
    store().SetInt(app::GameData::kMoneyPlayKey, 2);
    screens::RegisterScreens(engine());
    engine().LoadScreen("GamePlay");
    Advance(0.5);
  }

  // The results ask for an interstitial, which covers them once it comes.
  void CloseTheInterstitial() {
    Advance(0.2);
    if (engine::HostObject* close = engine().FindObject("AdInterstitialClose"); close && close->activeInHierarchy())
      Tap("AdInterstitialClose");
    Advance(0.2);
  }
  void Shot(const std::string& state) {
    Render("gameplay_" + state);
    ExpectTextsReadable(state);
  }
  void Deal(const std::array<std::string, 4>& hands) {
    dealer_.Deal(*Find("game_manager").GetComponent<game::GameManager>(), hands);
  }

  // An element's rectangle on the screen.
  struct Rect {
    float x0, y0, x1, y1;
    bool Inside(const Rect& r) const { return x0 >= r.x0 - 0.5f && y0 >= r.y0 - 0.5f && x1 <= r.x1 + 0.5f && y1 <= r.y1 + 0.5f; }
    bool Overlaps(const Rect& r) const { return x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1; }
  };
  Rect Bounds(const std::string& name) {
    const engine::HostObject& o = Find(name);
    const engine::Vec2 a = o.worldTransform().Apply(o.rectMin());
    const engine::Vec2 b = o.worldTransform().Apply(o.rectMin() + o.size());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  Rect Screen() { return {0, 0, engine().screenSize().x, engine().screenSize().y}; }

  // The seat's marks and readouts lie inside the seat and the screen, and
  // none covers a card shown.
  void ExpectMarksBesideTheCards(int id) {
    const std::string seat = "seat" + std::to_string(id);
    std::vector<std::string> cards;
    auto add = [&](const std::string& card) {
      if (Find(card).activeInHierarchy()) cards.push_back(card);
    };
    for (int i = 0; i < (id == 0 ? 5 : 3); ++i) add(seat + "_down" + std::to_string(i));
    for (int i = 0; i < 2; ++i) add(seat + "_up" + std::to_string(i));
    for (const char* mark : {"_boom", "_result", "_down_score", "_up_score"}) {
      SCOPED_TRACE(seat + mark);
      const Rect r = Bounds(seat + mark);
      EXPECT_TRUE(r.Inside(Bounds(seat)));
      EXPECT_TRUE(r.Inside(Screen()));
      for (const std::string& card : cards) EXPECT_FALSE(r.Overlaps(Bounds(card))) << card;
    }
    if (id == 0) return;  // only an opponent is settled and labelled
    EXPECT_TRUE(Bounds(seat + "_label").Inside(Screen()));
  }

  testing_support::TableDealer dealer_;
};

TEST_F(GamePlayRenderTest, EveryStateOfAGameIsDrawnWhole) {
  Render("gameplay_dealt");
  ExpectTextsReadable("dealt");

  Tap("seat0_down0");
  Tap("seat0_down1");
  Advance(0.2);
  Render("gameplay_arranged");
  ExpectTextsReadable("arranged");
  if (Find("alert_panel").activeInHierarchy()) Advance(1.5);  // an invalid pair goes back down

  if (!Find("seat0_up1").GetComponent<engine::Image>()->sprite().name.starts_with("card_")) {
    Tap("seat0_down2");
    Tap("seat0_down3");
    Advance(1.5);
  }
  Tap("seat1");
  Advance(0.3);
  Render("gameplay_one_open");
  ExpectTextsReadable("one opponent opened");
  Tap("seat2");
  Tap("seat3");
  Advance(0.3);
  Render("gameplay_all_open");
  ExpectTextsReadable("all opened");
  Advance(1.5);
  ASSERT_TRUE(Find("results_panel").activeInHierarchy());
  CloseTheInterstitial();
  Render("gameplay_results");
  ExpectTextsReadable("results");
}

// The money at the table reads as large as on the menu, at any amount.
TEST_F(GamePlayRenderTest, TheTablesMoneyIsAsLargeAsTheMenus) {
  auto drawn_height = [this](const std::string& shot) {
    Render(shot);
    for (const auto& t : offscreen_.scene().drawnTexts())
      if (t.element == "money_text") return t.y1 - t.y0;
    ADD_FAILURE() << "no money drawn on " << shot;
    return 0.0f;
  };
  store().SetInt(app::GameData::kMoneyKey, 2'147'483'647);  // the longest amount
  engine().LoadScreen("Menu");
  Advance(0.5);
  const float menu = drawn_height("menu_money");
  engine().LoadScreen("GamePlay");
  Advance(0.5);
  EXPECT_GE(drawn_height("gameplay_money"), menu);
  EXPECT_TRUE(Find("money_text").GetComponent<engine::Text>()->bold());
}

// Every mark that tells a player what the cards are worth, state by state.
TEST_F(GamePlayRenderTest, ReadoutsMarksAndTheHintAreDrawnWholeBesideTheCards) {
  // The opponents hold three of a kind, face cards and four of a kind (a
  // boom, on the seat at the right edge).
  Deal({"1P 2B 3T 4H 5P", "9P 9B 9T 4H 5B", "11P 12B 13T 3H 4H", "7P 7B 7T 7H 2B"});
  Tap("seat0_down3");
  Shot("one_card_up");
  Tap("seat0_down4");  // 4 5 up (9) over 1 2 3 (6): refused
  ASSERT_TRUE(Find("alert_panel").activeInHierarchy());
  Shot("refused");

  Tap("button_hint");
  Frame();
  ASSERT_TRUE(Find("hint_value").activeInHierarchy());
  Shot("hint");

  for (const char* seat : {"seat1", "seat2", "seat3"}) Tap(seat);
  Advance(0.3);
  ASSERT_TRUE(Find("seat3_boom").activeInHierarchy());
  Shot("readouts");
  for (int id = 0; id < 4; ++id) ExpectMarksBesideTheCards(id);
  EXPECT_TRUE(Bounds("arrangement_mark").Inside(Bounds("seat0")));
  EXPECT_TRUE(Bounds("hint_value").Inside(Screen()));

  Advance(1.0);
  ASSERT_TRUE(Find("results_panel").activeInHierarchy());
  ASSERT_TRUE(Find("result_split").activeInHierarchy());
  CloseTheInterstitial();
  Shot("results_split");
}

// A refused split is read with the banner up: the banner's band at the foot
// of the screen and the alert panel leave the player's cards, readouts and
// the reason uncovered, the panel's message included.
TEST_F(GamePlayRenderTest, TheBannerAndTheAlertLeaveARefusedSplitAndItsReasonUncovered) {
  Deal({"1P 2B 3T 4H 5P", "9P 9B 9T 4H 5B", "11P 12B 13T 3H 4H", "7P 7B 7T 7H 2B"});
  Tap("seat0_down3");
  Tap("seat0_down4");
  Advance(1.05);  // the banner the panel asked for has come
  ASSERT_TRUE(Find("alert_panel").activeInHierarchy());
  ASSERT_TRUE(Find("AdBanner").activeInHierarchy());
  Shot("refused_with_banner");
  const Rect banner = Bounds("AdBanner"), panel = Bounds("alert_panel");
  std::vector<std::string> player{"seat0_down_score", "seat0_up_score", "arrangement_mark", "seat0_up0", "seat0_up1"};
  for (int i = 0; i < 5; ++i)
    if (Find("seat0_down" + std::to_string(i)).activeInHierarchy()) player.push_back("seat0_down" + std::to_string(i));
  for (const std::string& name : player) {
    EXPECT_FALSE(Bounds(name).Overlaps(banner)) << name;
    EXPECT_FALSE(Bounds(name).Overlaps(panel)) << name;
  }
  for (const char* name : {"alert_reason", "alert_text"}) EXPECT_FALSE(Bounds(name).Overlaps(banner)) << name;
  Advance(0.2);  // the cards have gone back; the reason stays
  ASSERT_FALSE(Find("alert_panel").activeInHierarchy());
  ASSERT_TRUE(Find("alert_reason").activeInHierarchy());
  Shot("reason_after_undo");
}

TEST_F(GamePlayRenderTest, AHandWithoutAValidSplitAndAPlayersBoomInTheFourColourDeck) {
  store().SetInt(app::GameData::kFourColourDeckKey, 1);
  engine().LoadScreen("GamePlay");
  Advance(0.5);
  Deal({"2P 6P 7P 2B 7B", "9P 9B 9T 4H 5B", "11P 12B 13T 3H 4H", "1B 2T 3H 4P 5B"});
  Tap("button_hint");
  Frame();
  ASSERT_TRUE(Find("hint_value_mark").activeInHierarchy());
  Shot("no_valid_split");

  Deal({"7P 7B 7T 4H 4T", "9P 9B 9T 4H 5B", "11P 12B 13T 3H 4H", "1B 2T 3H 4P 5B"});
  Tap("seat0_down3");
  Tap("seat0_down4");
  ASSERT_TRUE(Find("seat0_boom").activeInHierarchy());
  Shot("player_boom");
  ExpectMarksBesideTheCards(0);
}

}  // namespace
