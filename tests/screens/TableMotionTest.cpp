/*
 * Checks the table's motions against the game's state: the deal, a card sliding between rows, and
 * an opened seat's cards turning over with their results. Two things are kept apart throughout:
 * the game changes at once, while pictures, positions and sizes catch up over the times in
 * util::anim. The tests step frame by frame or advance past a motion, then compare what is shown
 * with where the table stands at rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "screens/TableFixture.h"
#include "util/AnimationConstants.h"
#include "util/Motion.h"

namespace {

using engine::Vec3;
namespace anim = util::anim;

// The table with the motions at normal speed: the deal starts in the frame
// the table starts, at game time 2/60 s.
class TableMotionTest : public testing_support::TableTest {
 protected:
  // The speed has to be set before the table opens, because the deal starts in the last frame
  // OpenTable runs. The time read right after that frame is the zero point for the landing times.
  void OpenMovingTable() {
    util::Motion::Get().SetSpeed(util::MotionSpeed::Normal);
    OpenTable();
    dealt_at_ = engine().time();
  }
  bool moving(const std::string& name, const std::string& kind) {
    return util::Motion::Get().IsMoving(Find(name), kind);
  }
  Vec3 at(const std::string& name) { return Find(name).position(); }
  double dealt_at_ = 0;
};

// The slots in dealing order: seats 0 to 3, round after round; the player's
// cards go down, an opponent's fill its down row, then its up row.
std::vector<std::string> DealingOrder() {
  // Twenty names: round 0 gives seat0_down0, seat1_down0, seat2_down0, seat3_down0, while round 3
  // gives seat0_down3, then seat1_up0, seat2_up0, seat3_up0.
  std::vector<std::string> order;
  for (int round = 0; round < 5; ++round)
    for (int s = 0; s < 4; ++s) {
      const std::string seat = "seat" + std::to_string(s);
      if (s == 0 || round < 3) order.push_back(seat + "_down" + std::to_string(round));
      else order.push_back(seat + "_up" + std::to_string(round - 3));
    }
  return order;
}

TEST_F(TableMotionTest, EachCardFliesFromTheDeckToItsSeatInDealingOrderAndThePlayersTurnUp) {
  OpenMovingTable();
  const std::vector<std::string> order = DealingOrder();
  const Vec3 deck = at("deck");
  std::map<std::string, Vec3> start;
  for (const std::string& slot : order) {
    // Taken before any further frame, so these are the places the flights start from; slots whose
    // turn comes later already count as moving.
    start[slot] = at(slot);
    EXPECT_TRUE(moving(slot, "deal")) << slot;
  }
  EXPECT_TRUE(Find("deck").activeSelf()) << "the deck shows while it deals";
  EXPECT_EQ(sprite("seat0_down0"), "card_back") << "the player's cards fly face down";

  std::vector<std::string> landed;
  std::map<std::string, double> landed_at;
  while (engine().time() - dealt_at_ < 1.5) {
    Frame();
    // A slot counts as landed in the first frame its deal motion is over. Going through the slots
    // in dealing order settles the order of two that land in the same frame.
    for (const std::string& slot : order)
      if (!landed_at.count(slot) && !moving(slot, "deal")) {
        landed.push_back(slot);
        landed_at[slot] = engine().time() - dealt_at_;
      }
  }
  EXPECT_EQ(landed, order);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::string& slot = order[k];
    EXPECT_NEAR(start[slot].x, deck.x, 1e-3) << slot << " starts in the deck";
    EXPECT_NEAR(start[slot].y, deck.y, 1e-3) << slot;
    // Card k leaves kStagger * k after the lead and then flies for kFlight. Landings are seen only
    // at whole frames, so one and a half frames of difference are allowed.
    EXPECT_NEAR(landed_at[slot], anim::deal::kLead + anim::deal::kStagger * float(k) + anim::deal::kFlight, 1.5 / 60)
        << slot;
  }
  EXPECT_FALSE(Find("deck").activeSelf()) << "gone once its last card has left";
  // Only the new store's guide still beats its arrows at its first step.
  for (const util::Motion::Moving& m : util::Motion::Get().moving())
    EXPECT_EQ(m.host->name().rfind("guide_arrow", 0), 0u) << m.host->name() << " still moves";
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(sprite("seat0_down" + std::to_string(i)),
              testing_support::Picture(seat(0).playerCardList[static_cast<std::size_t>(i)]))
        << "turned face up";
  // Four seats with five cards each make the 20 sounds.
  EXPECT_EQ(Played(), std::vector<std::string>(20, "jek")) << "a card sound as each card leaves the deck";
}

// The same end as with the motions off: each slot back in its place.
TEST_F(TableMotionTest, TheDealEndsWhereTheTableStandsWithoutMotions) {
  OpenTable();
  std::map<std::string, Vec3> still;
  for (const std::string& slot : DealingOrder()) still[slot] = at(slot);
  // With the motions off a second deal leaves each slot exactly where it was, so these places can
  // serve as the reference for the animated deal below.
  table().InitailizedGame();
  for (const auto& [slot, place] : still) EXPECT_EQ(at(slot), place) << slot;

  util::Motion::Get().SetSpeed(util::MotionSpeed::Fast);
  table().InitailizedGame();
  // The last slot in dealing order, so it is sure to be away from its place when the deal has just
  // begun.
  EXPECT_NE(at("seat3_up1"), still["seat3_up1"]);
  // At normal speed the deal and the turning take 1.056 s; 1.1 s divided by the fast factor covers
  // them with a little to spare.
  Advance(1.1 / anim::kFastFactor);
  for (const auto& [slot, place] : still) {
    EXPECT_NEAR(at(slot).x, place.x, 1e-3) << slot;
    EXPECT_NEAR(at(slot).y, place.y, 1e-3) << slot;
    EXPECT_EQ(Find(slot).localScale(), (Vec3{1, 1, 1})) << slot;
  }
}

TEST_F(TableMotionTest, ThePlayersCardsTakeTapsOnceTheyHaveBeenDealt) {
  OpenMovingTable();
  Played();
  Advance(0.6);
  Tap("seat0_down0");
  EXPECT_TRUE(seat(0).PlayerUpData.cardList.empty()) << "ignored while the deal goes on";
  EXPECT_TRUE(Find("seat0_down0").activeSelf());
  const std::vector<std::string> sounds = Played();
  // Only card sounds: the ignored tap adds no other, such as the "poich" of an opponent's tap.
  // Fewer than 20 shows that the deal was still going on.
  EXPECT_TRUE(std::all_of(sounds.begin(), sounds.end(), [](const std::string& s) { return s == "jek"; }));
  EXPECT_LT(sounds.size(), 20u);

  Tap("button_hint");
  Advance(0.1);
  EXPECT_TRUE(seat(0).PlayerUpData.cardList.empty()) << "the hint plays by the cards' taps: it waits too";
  EXPECT_FALSE(shown("hint_value")) << "and shows nothing it would not play";

  Advance(0.4);  // 1.1 s: dealt and turned (1.056 s)
  Tap("seat0_down0");
  EXPECT_EQ(seat(0).PlayerUpData.cardList.size(), 1u);
}

TEST_F(TableMotionTest, ACardSlidesUpFromItsDownSlotAndBack) {
  OpenMovingTable();
  Advance(1.2);
  // Both resting places are read before the tap, since the slide moves the slot itself away from
  // its own place.
  const Vec3 down = at("seat0_down2"), up = at("seat0_up0");
  Tap("seat0_down2");
  EXPECT_EQ(sprite("seat0_up0"), testing_support::Picture(seat(0).playerCardList[2])) << "up at once for the game";
  EXPECT_TRUE(moving("seat0_up0", "slide"));
  // The up slot already holds the card but is drawn close to the down slot, and travels to its own
  // place from there.
  EXPECT_LT(std::abs(at("seat0_up0").y - down.y), std::abs(at("seat0_up0").y - up.y)) << "near where it was";
  Advance(anim::slide::kTime);
  EXPECT_EQ(at("seat0_up0"), up);

  Tap("seat0_up0");
  EXPECT_TRUE(shown("seat0_down2"));
  EXPECT_TRUE(moving("seat0_down2", "slide"));
  Advance(anim::slide::kTime);
  EXPECT_EQ(at("seat0_down2"), down);
}

TEST_F(TableMotionTest, AnOpenedSeatsCardsTurnOverOneAfterAnotherWhileItIsSettledAtOnce) {
  OpenMovingTable();
  Advance(1.2);
  // Two cards must be up before an opponent opens. The hand is shuffled, so the split may be
  // refused, which does not stop the opening.
  MoveUp(0, 1);
  Tap("seat2");
  EXPECT_TRUE(seat(2).IsChecked);
  EXPECT_EQ(table().keyValuePairs.count(2), 1u) << "settled at once";
  const std::vector<std::string> slots = {"seat2_down0", "seat2_down1", "seat2_down2", "seat2_up0", "seat2_up1"};
  for (const std::string& slot : slots) {
    EXPECT_EQ(sprite(slot), "card_back") << slot << " still shows its back";
    EXPECT_TRUE(moving(slot, "flip")) << slot;
  }
  // Each shows its face from halfway through its own turn.
  std::vector<double> faced(slots.size(), -1);
  // Times are measured from the opening; -1 in faced marks a card whose face has not been seen
  // yet.
  const double opened = engine().time();
  while (engine().time() - opened < 1) {
    Frame();
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (faced[i] < 0 && sprite(slots[i]) != "card_back") faced[i] = engine().time() - opened;
  }
  // Card i starts its turn kStagger * i after the opening and changes picture halfway through it,
  // so the fifth card (i = 4) shows its face at 4 * kStagger + kTime / 2.
  for (std::size_t i = 0; i < slots.size(); ++i)
    EXPECT_NEAR(faced[i], anim::flip::kStagger * float(i) + anim::flip::kTime / 2, 1.5 / 60) << slots[i];
  // Compared with the seat's down group, not its dealt list, because an opponent's cards are
  // arranged into groups after the deal.
  EXPECT_EQ(sprite("seat2_down0"), testing_support::Picture(seat(2).PlayerDownData.cardList[0]));
  EXPECT_EQ(Find("seat2_up1").localScale(), (Vec3{1, 1, 1}));
}

// What the opened cards come to is not told before the cards show it: the
// groups' readouts and the settled label pop in once the last card has
// turned its face up, and end at their own size.
TEST_F(TableMotionTest, AnOpenedSeatsReadoutsAndLabelWaitForItsCards) {
  OpenMovingTable();
  Advance(1.2);
  MoveUp(0, 1);
  Tap("seat1");
  const std::vector<std::string> results = {"seat1_down_score", "seat1_up_score", "seat1_label"};
  const double opened = engine().time();
  const double last_face = anim::flip::kStagger * 4 + anim::flip::kTime / 2;
  // Stops two frames short of the last card's face, so that rounding to whole frames cannot let
  // the reveal begin inside the loop.
  while (engine().time() - opened < last_face - 2.0 / 60) {
    Frame();
    for (const std::string& name : results) {
      // The readouts are active from the start and hidden only by a scale of 0, so an activity
      // check alone would not tell whether the player sees them.
      ASSERT_TRUE(Find(name).activeInHierarchy()) << name;
      EXPECT_EQ(Find(name).localScale().x, 0) << name << " shows before the last card's face";
    }
  }
  // Subtracting the time already spent in the loop puts the end 0.1 s after the reveal is due to
  // finish, counted from the opening.
  Advance(last_face + anim::flip::kRevealTime + 0.1 - (engine().time() - opened));
  for (const std::string& name : results) {
    EXPECT_FALSE(moving(name, "reveal")) << name;
    EXPECT_EQ(Find(name).localScale(), (Vec3{1, 1, 1})) << name;
  }
}

}  // namespace
