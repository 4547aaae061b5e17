/*
 * Plays the seats of a dealt table through taps and simulated time, then compares cards, sprites,
 * sounds and log lines. Taps on seat 0 move cards between its down and up rows, and a full up row
 * raises onFinishPrepareCard; a tap on an opponent's seat opens it and raises one of two settling
 * hooks. These hooks are static slots of GameManager, shared by all tables, so a test sets its own
 * handler after the table has bound its own.
 */
#include <gtest/gtest.h>

#include <array>

#include "screens/TableFixture.h"

namespace {

using rules::CardScoreType;
using game::GameManager;
using testing_support::Values;

// Each test starts from the same known deal, so expected cards can be written out as literals.
class SeatTest : public testing_support::TableTest {
 protected:
  // The order matters: opening the table binds its handlers, so a counter set earlier would be
  // replaced. Seat 1 splits into 3 13 6 down and 9 2 up, and seat 3 holds four sevens and a two.
  void SetUp() override {
    OpenTable();
    Deal({"1P 2B 3T 4H 5P", "3P 9B 13T 6H 2P", "1B 2T 3H 4P 5B", "7P 7B 7T 7H 2B"});
    // Counts the raises; replaces the table's own handler.
    GameManager::onFinishPrepareCard.Set([this] { ++finished_; });
  }
  // The framework builds a new fixture for each test, so the count starts at zero every time.
  int finished_ = 0;
};

// Covers the whole move: one card up changes nothing but the rows, the second fills both groups
// and raises the hook, and a third tap is refused.
TEST_F(SeatTest, MovingTwoCardsUpCompletesTheArrangementOnce) {
  game::Player& me = seat(0);
  const game::Cards hand = me.playerCardList;
  // Played() hands over the sounds since its last call, so calling it here drops those of the
  // opening and the deal.
  Played();
  Tap("seat0_down3");
  EXPECT_EQ(finished_, 0);
  EXPECT_FALSE(shown("seat0_down3"));
  EXPECT_TRUE(me.PlayerDownData.cardList.empty()) << "the down group waits for a full up row";
  Tap("seat0_down1");
  EXPECT_EQ(finished_, 1);
  // The up places fill in tap order: position 3 (4H) goes to the first and position 1 (2B) to the
  // second, which leaves 1P, 3T and 5P down.
  EXPECT_EQ(sprite("seat0_up0"), testing_support::Picture(hand[3]));
  EXPECT_EQ(sprite("seat0_up1"), testing_support::Picture(hand[1]));
  EXPECT_EQ(me.PlayerUpData.cardList, (game::Cards{hand[3], hand[1]})) << "in the order moved up";
  EXPECT_EQ(me.PlayerDownData.cardList, (game::Cards{hand[0], hand[2], hand[4]})) << "in dealing order";
  EXPECT_FALSE(shown("seat0_down1"));
  EXPECT_EQ(Played(), (std::vector<std::string>{"jek", "jek"}));

  // The up row is full: a down card stays where it is, silently.
  Tap("seat0_down0");
  EXPECT_TRUE(shown("seat0_down0"));
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(me.PlayerUpData.cardList.size(), 2u);
  EXPECT_EQ(finished_, 1);
}

TEST_F(SeatTest, AnyFilledUpCardSendsEveryUpCardBack) {
  // Both rounds run on the same table, so the second also proves that the first left the rows
  // ready for a new arrangement.
  for (const char* tapped : {"seat0_up0", "seat0_up1"}) {
    MoveUp(0, 4);
    Played();
    Tap(tapped);
    EXPECT_EQ(Played(), std::vector<std::string>{"jek"}) << tapped;
    game::Player& me = seat(0);
    EXPECT_TRUE(me.PlayerUpData.cardList.empty()) << tapped;
    EXPECT_TRUE(me.PlayerDownData.cardList.empty()) << tapped;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(shown("seat0_down" + std::to_string(i))) << tapped;
    EXPECT_EQ(sprite("seat0_up0"), "card_slot") << "an empty place again";
    EXPECT_EQ(sprite("seat0_up1"), "card_slot");
  }
  // One raise for each of the two rounds; sending cards back raises nothing.
  EXPECT_EQ(finished_, 2) << "completing again raises again";

  // One card up, sent back: the other up slot stays empty and free.
  Tap("seat0_down2");
  Tap("seat0_up0");
  EXPECT_TRUE(shown("seat0_down2"));
  EXPECT_TRUE(seat(0).PlayerUpData.cardList.empty());
  Played();
  Tap("seat0_up1");  // an empty up slot: nothing
  EXPECT_TRUE(Played().empty());
  MoveUp(1, 2);
  // The lone card above added no raise, so this full row takes the count from 2 to 3.
  EXPECT_EQ(finished_, 3);
}

// The up places read as empty until filled; once the up row is full the
// three cards left down stand together in the row's middle, and they go
// back to their dealt places with the up cards, and at the next deal.
TEST_F(SeatTest, EmptyPlacesReadEmptyAndTheDownGroupStandsTogether) {
  // Reads the live position on each call, so it must be copied into dealt before the first tap
  // moves anything.
  auto x = [this](int slot) { return Find("seat0_down" + std::to_string(slot)).anchoredPosition().x; };
  const float step = x(1) - x(0);
  const std::array<float, 5> dealt{x(0), x(1), x(2), x(3), x(4)};
  EXPECT_EQ(sprite("seat0_up0"), "card_slot");
  EXPECT_EQ(sprite("seat1_up0"), "card_back") << "an opponent's up cards are dealt face down";

  Tap("seat0_down1");
  EXPECT_EQ(sprite("seat0_up1"), "card_slot") << "the place still to fill";
  EXPECT_EQ(x(0), dealt[0]) << "nothing moves under the finger before the row is full";
  Tap("seat0_down3");
  // With positions 1 and 3 up, cards 0, 2 and 4 close ranks to one step apart around x 0, the
  // row's middle.
  EXPECT_FLOAT_EQ(x(0), -step);
  EXPECT_FLOAT_EQ(x(2), 0);
  EXPECT_FLOAT_EQ(x(4), step);
  // The down readout sits right of the group, clear of its last card.
  const engine::HostObject& readout = Find("seat0_down_score");
  const engine::HostObject& last = Find("seat0_down4");
  // Compares the readout's left edge with the last card's right edge, each taken as centre plus or
  // minus half the width.
  EXPECT_GT(readout.anchoredPosition().x - readout.size().x / 2, x(4) + last.size().x / 2);

  Tap("seat0_up0");
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(x(i), dealt[static_cast<std::size_t>(i)]) << i;

  MoveUp(0, 4);
  // No up card is tapped here, so the reset alone has to restore the places.
  table().InitailizedGame();  // the game ends with the cards up; the next deal
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(x(i), dealt[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(sprite("seat0_up0"), "card_slot");
}

// The cards of an opponent are not the way to open the seat; that is a tap on the seat itself, as
// in the opening test.
TEST_F(SeatTest, TappingAnOpponentsCardDoesNothing) {
  Played();
  Tap("seat1_down0");
  Tap("seat1_up1");
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(seat(1).IsChecked);
  EXPECT_EQ(sprite("seat1_down0"), "card_back");
  EXPECT_EQ(finished_, 0);
}

TEST_F(SeatTest, AResultImageShowsForOneSecondAndASecondOneRestartsIt) {
  game::Player& s = seat(2);
  struct Case {
    int waters;
    const char* picture;
  };
  // The sign of the waters picks the picture. Images start at 0, 0.5 and 1.0 seconds, so at 1.5
  // the first two would have run out; the third is still up at 1.99 and gone by 2.01.
  for (Case c : {Case{3, "win"}, Case{-2, "lose"}, Case{0, "draw"}}) {
    s.ShowAlert(c.waters);
    EXPECT_TRUE(shown("seat2_result"));
    EXPECT_EQ(sprite("seat2_result"), c.picture);
    Advance(0.5);
  }
  EXPECT_TRUE(shown("seat2_result")) << "each new image restarted the second";
  Advance(0.49);
  EXPECT_TRUE(shown("seat2_result"));
  Advance(0.02);
  EXPECT_FALSE(shown("seat2_result"));
}

TEST_F(SeatTest, OpeningWaitsForTheArrangementAndHappensOnce) {
  // Both hooks add to one count, so it gives the number of settlements whichever way the hand is
  // settled.
  int settled = 0;
  GameManager::onCheckPlayerAICard.Set([&](game::Player&) { ++settled; });
  GameManager::onPlayerCardBoom.Set([&](game::Player&) { ++settled; });

  Played();
  Tap("seat1");
  EXPECT_EQ(Played(), std::vector<std::string>{"poich"}) << "a refused tap still plays";
  EXPECT_TRUE(log().Contains("Please prepare your card fist !"));
  EXPECT_FALSE(seat(1).IsChecked);
  EXPECT_EQ(settled, 0);
  EXPECT_EQ(sprite("seat1_down0"), "card_back");

  // Set by hand because this test moves none of the player's cards up.
  table().IsCanOpenAICards = true;
  Tap("seat1");
  EXPECT_TRUE(seat(1).IsChecked);
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(Values(seat(1).PlayerDownData.cardList), "3 13 6");
  EXPECT_EQ(sprite("seat1_down0"), "card_3_PEN");
  EXPECT_EQ(sprite("seat1_up0"), "card_9_BELL");

  // The line count shows that a tap on an opened seat adds nothing to the log, not even the
  // refusal seen above.
  const std::uint64_t lines = log().written();
  Played();
  Tap("seat1");
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(log().written(), lines);
}

TEST_F(SeatTest, FourOfAKindShowsThreeDownAndItsOneUpCard) {
  table().IsCanOpenAICards = true;
  GameManager::onPlayerCardBoom.Clear();  // an empty slot is skipped
  GameManager::onCheckPlayerAICard.Clear();
  Tap("seat3");
  EXPECT_TRUE(seat(3).IsChecked);
  EXPECT_TRUE(seat(3).IsBoom);
  // Compares the rank part alone, so any three of the four sevens may stand here.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sprite("seat3_down" + std::to_string(i)).substr(0, 7), "card_7_");
  EXPECT_EQ(sprite("seat3_up0"), "card_2_BELL");
  // The two takes the first up place; the second stays face down, as the fourth seven is not
  // shown.
  EXPECT_EQ(sprite("seat3_up1"), "card_back");
}

TEST_F(SeatTest, ASecondTableReplacesTheHooksAndAGoneTableIsNeverCalled) {
  int first = 0, second = 0;
  GameManager::onFinishPrepareCard.Set([&] { ++first; });
  GameManager::onFinishPrepareCard.Set([&] { ++second; });
  // Set replaces the earlier handler instead of adding to it, so one completed arrangement reaches
  // the second counter alone.
  MoveUp(0, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // The table's own handlers, bound to it, outlive neither it nor the screen.
  engine().LoadScreen("GamePlay");
  Frame();
  Frame();
  EXPECT_EQ(GameManager::onFinishPrepareCard.size(), 1u) << "the new table replaced the test's handler";
  // A screen with nothing on it binds no handlers, so whatever is left in the slots afterwards
  // would come from the old table.
  engine().RegisterScreen("Empty", [](engine::HostObject&) {});
  engine().LoadScreen("Empty");
  Frame();
  EXPECT_TRUE(GameManager::onFinishPrepareCard.empty());
  EXPECT_TRUE(GameManager::onCheckPlayerAICard.empty());
  // The call itself is the check: with the slot empty it must simply return.
  GameManager::onFinishPrepareCard.Invoke();
}

TEST_F(SeatTest, TheBoomTestMarksAndKeepsTheFlag) {
  using T = CardScoreType;
  struct Case {
    T down, up;
    bool before, after;
  };
  // SAM with NUM_8 raises the flag from false to true. KARE does not raise it here, and a flag
  // already true survives both KARE and a plain NUM_9, so the test can set the flag but does not
  // clear it in these cases.
  for (Case c : {Case{T::SAM, T::NUM_8, false, true}, Case{T::NUM_9, T::NUM_7, false, false},
                 Case{T::NUM_9, T::NUM_7, true, true}, Case{T::KARE, T::NUM_2, false, false},
                 Case{T::KARE, T::NUM_2, true, true}}) {
    game::Player& s = seat(2);
    s.PlayerDownData.cardScoreType = c.down;
    s.PlayerUpData.cardScoreType = c.up;
    s.IsBoom = c.before;
    EXPECT_EQ(GameManager::IsCheckBoomPlayer(s), c.after);
    EXPECT_EQ(s.IsBoom, c.after);
  }
}

}  // namespace
