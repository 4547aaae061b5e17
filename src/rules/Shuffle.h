#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/SeededRandom.h"

namespace rules {

// The descending Fisher-Yates shuffle, in place: for n from the size down
// to 2, draw k in [0, n) and swap positions k and n - 1. Returns the very
// list it was given. `draw(n)` gives the k for a pass; a k outside [0, n)
// throws std::out_of_range and leaves the passes made so far.
template <class List, class Draw>
  requires std::ranges::random_access_range<List> && std::ranges::sized_range<List>
List& Shuffle(List& list, Draw&& draw) {
  using std::swap;
  auto first = std::ranges::begin(list);
  for (auto n = static_cast<std::size_t>(std::ranges::size(list)); n > 1; --n) {
    const auto k = static_cast<std::size_t>(draw(n));
    if (k >= n)
      throw std::out_of_range("shuffle draw " + std::to_string(k) + " is outside 0 to " + std::to_string(n - 1));
    swap(first[static_cast<std::ptrdiff_t>(k)], first[static_cast<std::ptrdiff_t>(n - 1)]);
  }
  return list;
}

// The deck is shuffled in one or two passes: before each pass, and once
// after the last, `draw()` gives 1 or 2, and another pass runs while fewer
// passes than that have been made.
template <class Draw, class Pass>
void ShufflePasses(Draw&& draw, Pass&& pass) {
  for (int passes = 0; passes < draw(); ++passes) pass();
}

// A game's shuffle of the deck as a function of one seed: the passes and
// every draw of their shuffles come from a generator made from `deal_seed`,
// so the same deck order and seed always deal the same game.
template <class List>
List& ShuffleDeck(List& deck, std::uint64_t deal_seed) {
  SeededRandom random(deal_seed);
  ShufflePasses([&] { return random.Range(1, 3); }, [&] { Shuffle(deck, random); });
  return deck;
}

}  // namespace rules
