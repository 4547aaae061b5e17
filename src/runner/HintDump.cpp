/*
 * Turns a split hint into JSON, finding each split's cards by their positions in the hint's one
 * hand. HintJson writes the best split at the top and then the whole list, both through SplitJson,
 * so the two cannot disagree.
 */
#include "runner/HintDump.h"

#include "game/StandardDeck.h"

namespace runner {
namespace {

nlohmann::json CardsAt(const rules::Hand& hand, rules::Positions positions) {
  nlohmann::json out = nlohmann::json::array();
  for (int i = 0; i < rules::kHandSize; ++i)
    if (rules::Holds(positions, i)) {
      const rules::Card& card = hand[static_cast<std::size_t>(i)];
      out.push_back(game::StandardDeck::SpriteName(card.cardType, card.value));
    }
  return out;
}

nlohmann::json SplitJson(const rules::Hand& hand, const rules::SplitHint::Split& split) {
  return {{"down", CardsAt(hand, split.arrangement.downPositions)},
          {"up", CardsAt(hand, split.arrangement.upPositions())},
          {"valid", split.arrangement.valid()},
          {"expectedWaters", split.expectedWaters}};
}

}  // namespace

nlohmann::json HintJson(const rules::SplitHint& hint) {
  // All three keys start as null and stay so when `best` is negative, so a reader finds them
  // either way.
  nlohmann::json out = {{"down", nullptr}, {"up", nullptr}, {"expectedWaters", nullptr}};
  if (hint.best >= 0) {
    const nlohmann::json best = SplitJson(hint.hand, hint.splits[static_cast<std::size_t>(hint.best)]);
    // `valid` is not copied to the top; it stands only in the entries of `splits`.
    for (const char* key : {"down", "up", "expectedWaters"}) out[key] = best[key];
  }
  nlohmann::json splits = nlohmann::json::array();
  for (const auto& split : hint.splits) splits.push_back(SplitJson(hint.hand, split));
  out["splits"] = splits;
  return out;
}

}  // namespace runner
