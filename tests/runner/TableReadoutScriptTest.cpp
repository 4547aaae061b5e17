/*
 * Plays seeded games through the real program and compares what the table shows with the game
 * state in the same JSON dump. The player's readouts are worked out again from the card names by
 * the first Expected; the opponents' are built by the second from the type and waters in the dump.
 * Shown and TextOf fetch the displayed side, and Riel turns a displayed amount back into a number.
 * One script drives every seed, and the checks rely on the order of its eight dumps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runner/StoreSetup.h"
#include "support/BinaryRun.h"

namespace {

using nlohmann::json;
using testing_support::FindElement;

// A card's value and suit from its picture's name, card_<value>_<SUIT>.
struct Face {
  int value;
  std::string suit;
};
// For card_11_HEART the last underscore is at 7, so the value is the two characters from 5, "11",
// and the suit is what follows, "HEART".
Face FaceOf(const json& card) {
  const std::string name = card.get<std::string>();
  const std::size_t cut = name.rfind('_');
  return {std::stoi(name.substr(5, cut - 5)), name.substr(cut + 1)};
}

// What a player's group reads as, worked out here from the cards alone:
// "7 ×1", "kind_faces ×3", "kind_three ×5".
std::string Expected(const json& cards) {
  // Needs at least one card: an empty group would leave all_faces true and read as "kind_faces
  // ×3", so callers test for empty first.
  std::vector<Face> faces;
  for (const json& card : cards) faces.push_back(FaceOf(card));
  bool three = false, all_faces = true, one_suit = true;
  int points = 0;
  for (const Face& f : faces) {
    // The card counts itself too, so three of one value give 3.
    int same = 0;
    for (const Face& g : faces) same += g.value == f.value;
    three |= same == 3;
    all_faces &= f.value > 10;
    one_suit &= f.suit == faces.front().suit;
    // Tens and faces add nothing, and only the last digit of the sum counts: 7, 11 and 5 give 12,
    // which reads as 2.
    points += f.value < 10 ? f.value : 0;
  }
  // Tested before the faces, because three cards of value 12 meet both conditions and must read as
  // ×5, not ×3.
  if (three) return "kind_three ×5";
  if (all_faces) return "kind_faces ×3";
  return std::to_string(points % 10) + (one_suit ? " ×3" : " ×1");
}

// An opponent's group as the table scored it.
std::string Expected(const json& type, int waters) {
  // Any type other than the three named is taken to have a four-character prefix before its
  // points: NUM_9 with 3 waters gives "9 ×3".
  const std::string t = type.get<std::string>();
  const std::string kind = t == "ONG3" ? "kind_faces" : t == "SAM" ? "kind_three" : t == "KARE" ? "kind_four" : t.substr(4);
  return kind + " ×" + std::to_string(waters);
}

// What a readout in the dump shows: "" while hidden.
std::string Shown(const json& dump, const std::string& name) {
  // A readout missing from the dump counts as hidden. Once it is active, its _points, _kind and
  // _waters elements must be in the dump too, as they are read without a check.
  const json* readout = FindElement(dump["elements"], name);
  if (!readout || !(*readout)["active"].get<bool>()) return "";
  const json* points = FindElement(dump["elements"], name + "_points");
  const json* kind = FindElement(dump["elements"], name + "_kind");
  const json* waters = FindElement(dump["elements"], name + "_waters");
  std::string out = (*points)["active"].get<bool>() ? (*points)["text"].get<std::string>()
                                                    : (*kind)["sprite"].get<std::string>();
  if ((*waters)["active"].get<bool>()) out += " " + (*waters)["text"].get<std::string>();
  return out;
}

std::string TextOf(const json& dump, const std::string& name) {
  const json* element = FindElement(dump["elements"], name);
  return element && element->contains("text") ? (*element)["text"].get<std::string>() : "<none>";
}

// "+1,200៛" as a number of riel.
long Riel(const std::string& text) {
  std::string digits;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '-') digits += c;
  return std::stol(digits);
}

TEST(TableReadoutScriptTest, SeededGamesReadTheirCardsHintAndResultsAsTheyAre) {
  // Two cards up one by one, a look after the refusal's undo, the hint, the
  // three openings, the results.
  const std::string script =
      "wait 0.1\ndump\ntap seat0_down0\ndump\ntap seat0_down1\ndump\nwait 1.3\ndump\n"
      "tap button_hint\nwait 0.02\ndump\ntap seat1\ndump\ntap seat2\ntap seat3\ndump\nwait 1.1\ndump\nquit\n";
  for (int seed : {3, 7, 11, 2026}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing_support::TempFolder data;
    runner::OpenGameStore(data / "data").store->SetInt("Money", 50'000);
    const testing_support::BinaryRun run =
        testing_support::RunFivecard(data, "--screen GamePlay --stake 0 --seed " + std::to_string(seed), script);
    ASSERT_EQ(run.status, 0);
    const std::vector<json> dumps = run.dumps();
    // By index: 0 is the deal, 1 and 2 follow the two card taps, 3 the wait, 4 the hint, 5 the
    // first opponent opened, 6 all three opened, 7 the results.
    ASSERT_EQ(dumps.size(), 8u);

    // The player's readouts after every tap, the undo and the hint.
    for (std::size_t i = 0; i < 5; ++i) {
      const json& d = dumps[i];
      const json& me = d["table"]["seats"][0];
      const json& up = me["up"]["cards"];
      const json& down = me["down"]["cards"];
      const std::string up_read = Shown(d, "seat0_up_score");
      if (up.empty()) {
        EXPECT_EQ(up_read, "") << "dump " << i;
      } else if (down.empty()) {
        // A lone card is trivially of one suit, so Expected gives "7 ×3" for a 7; cutting at the
        // blank leaves the "7" that is shown.
        EXPECT_EQ(up_read, Expected(up).substr(0, Expected(up).find(' '))) << "dump " << i << ": one card, no waters yet";
      } else {
        EXPECT_EQ(up_read, Expected(up)) << "dump " << i;
      }
      EXPECT_EQ(Shown(d, "seat0_down_score"), down.empty() ? "" : Expected(down)) << "dump " << i;
    }

    // The hint's split is the one played, and its value is the one shown.
    const json& hinted = dumps[4];
    ASSERT_TRUE(hinted["table"].contains("hint"));
    const json& hint = hinted["table"]["hint"];
    // Two cards up out of five can be chosen in 10 ways.
    ASSERT_EQ(hint["splits"].size(), 10u);
    // A null up means that the hint has no split to offer, and the up group must then be empty.
    if (hint["up"].is_null()) {
      EXPECT_TRUE(hinted["table"]["seats"][0]["up"]["cards"].empty());
    } else {
      EXPECT_EQ(hinted["table"]["seats"][0]["up"]["cards"], hint["up"]);
      EXPECT_EQ(hinted["table"]["seats"][0]["down"]["cards"], hint["down"]);
      char value[32];
      std::snprintf(value, sizeof value, "%+.2f", hint["expectedWaters"].get<double>());
      EXPECT_EQ(TextOf(hinted, "hint_value_text"), std::string(value) + " ទឹក") << "waters, not riel";
      double best = -1e9;
      for (const json& split : hint["splits"])
        if (split["valid"].get<bool>()) best = std::max(best, split["expectedWaters"].get<double>());
      // Compared exactly, since the hint must carry the very number of one of the listed splits.
      EXPECT_EQ(hint["expectedWaters"].get<double>(), best);
    }

    // Each opponent, once opened, reads as the table scored it.
    for (std::size_t i : {5u, 6u}) {
      // In dump 5 only seat1 has been tapped, so this also checks that unopened seats show
      // nothing.
      const json& d = dumps[i];
      for (int s = 1; s <= 3; ++s) {
        const json& seat = d["table"]["seats"][static_cast<std::size_t>(s)];
        const std::string n = "seat" + std::to_string(s);
        const bool open = seat["IsChecked"].get<bool>();
        EXPECT_EQ(Shown(d, n + "_down_score"),
                  open ? Expected(seat["down"]["cardScoreType"], seat["down"]["waters"].get<int>()) : "")
            << "dump " << i << " " << n;
        EXPECT_EQ(Shown(d, n + "_up_score"),
                  open ? Expected(seat["up"]["cardScoreType"], seat["up"]["waters"].get<int>()) : "")
            << "dump " << i << " " << n;
      }
    }

    // The results' riel, opponent by opponent, add up to the total and to
    // the change in money.
    const json& end = dumps[7];
    long sum = 0;
    for (int s = 1; s <= 3; ++s) {
      const std::string n = std::to_string(s);
      const json& result = end["table"]["results"][n];
      const long amount = Riel(TextOf(end, "result" + n + "_amount"));
      EXPECT_EQ(amount, result["water"].get<long>() * result["moneyPerWater"].get<long>()) << n;
      sum += amount;
    }
    EXPECT_EQ(Riel(TextOf(end, "result_total_text")), sum);
    // The start of 50'000 keeps the money well above its floor of zero, where a loss would be cut
    // short and the sums would differ.
    EXPECT_EQ(end["store"]["Money"].get<long>() - 50'000, sum);
  }
}

}  // namespace
