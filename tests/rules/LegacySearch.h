#pragma once

// The opponents' search and the player's scoring as the seat and the table
// first did them, kept as the reference the rules must agree with: lists of
// pointers to the hand's cards, compared by identity, the point search's
// seventeen steps and fifty-one candidates, the first strictly greater total.
// Only the lists' storage differs: a list of at most five cards lives in
// place instead of on the heap, so that every hand of the deck can be walked.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "rules/Card.h"
#include "rules/GroupScore.h"

namespace legacy {

using rules::Card;
using rules::CardScoreType;

// A list of cards: pointers, in order.
class Cards {
 public:
  Cards() = default;
  Cards(std::initializer_list<const Card*> cards) {
    for (const Card* card : cards) push_back(card);
  }
  void push_back(const Card* card) { items_.at(size_++) = card; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Card* front() const { return items_.at(0); }
  const Card* operator[](std::size_t i) const { return items_.at(i); }
  const Card* const* begin() const { return items_.data(); }
  const Card* const* end() const { return items_.data() + size_; }
  friend bool operator==(const Cards& a, const Cards& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

 private:
  std::array<const Card*, 5> items_{};
  std::size_t size_ = 0;
};

inline int PointValue(const Card& card) { return card.value < 10 ? card.value : 0; }

inline int PlayerScore(const Cards& cards) {
  int sum = 0;
  for (const Card* card : cards) sum += PointValue(*card);
  return ((sum % 10) + 10) % 10;
}

inline int PlayerWater(const Cards& cards) {
  if (cards.empty()) return 3;
  const rules::CARDTYPE suit = cards.front()->cardType;
  const bool one_suit = std::all_of(cards.begin(), cards.end(), [suit](const Card* c) { return c->cardType == suit; });
  return one_suit ? 3 : 1;
}

inline bool IsCardSAM(const Cards& cards) {
  for (const Card* card : cards) {
    const auto same = std::count_if(cards.begin(), cards.end(), [card](const Card* c) { return c->value == card->value; });
    if (same == 3) return true;
  }
  return false;
}

inline bool IsCardOng3(const Cards& cards) {
  return std::all_of(cards.begin(), cards.end(), [](const Card* c) { return c->value > 10; });
}

inline CardScoreType GetCardScoreType(const Cards& cards) {
  if (IsCardSAM(cards)) return CardScoreType::SAM;
  if (IsCardOng3(cards)) return CardScoreType::ONG3;
  return static_cast<CardScoreType>(PlayerScore(cards));
}

inline int PlayerGroupWaters(CardScoreType type, const Cards& cards) {
  if (type == CardScoreType::ONG3) return 3;
  if (type == CardScoreType::SAM) return 5;
  return PlayerWater(cards);
}

inline bool IsBoomPair(CardScoreType down, CardScoreType up) {
  auto strong = [](CardScoreType t) { return t >= CardScoreType::NUM_8 && t <= CardScoreType::SAM; };
  return strong(down) && strong(up);
}

inline Cards CardsWithout(const Cards& hand, const Cards& without) {
  Cards out;
  for (const Card* card : hand)
    if (std::find(without.begin(), without.end(), card) == without.end()) out.push_back(card);
  return out;
}

// One opponent seat: its hand, its two groups and the search's working state.
struct Seat {
  Cards playerCardList;
  Cards downCards, upCards;
  rules::GroupScore down, up;
  bool IsBoom = false;
  int index_pointer_1 = 0;
  int index_pointer_2 = 0;
  const Card* Card_pointer_1 = nullptr;
  const Card* Card_pointer_2 = nullptr;
  std::vector<Cards> Results;
  Cards tempData;

  Seat() { Results.reserve(51); }

  std::optional<Cards> GetTheSameCard(int count) const {
    for (const Card* card : playerCardList) {
      Cards same;
      for (const Card* other : playerCardList)
        if (other->value == card->value) same.push_back(other);
      if (static_cast<int>(same.size()) == count) return same;
    }
    return std::nullopt;
  }

  std::optional<Cards> GetCardOng3() const {
    Cards faces;
    for (const Card* card : playerCardList)
      if (card->value > 10) faces.push_back(card);
    if (faces.size() < 3) return std::nullopt;
    return faces.size() > 3 ? GetOnly3Card(faces) : faces;
  }

  static Cards GetOnly3Card(const Cards& cards) {
    Cards out;
    for (std::size_t i = 0; i < 3 && i < cards.size(); ++i) out.push_back(cards[i]);
    return out;
  }

  Cards GetOtherCardData(const Cards& cards) const { return CardsWithout(playerCardList, cards); }

  const Cards* ReturnLastListofCardBigger() const {
    int best = 0;
    const Cards* chosen = nullptr;
    for (const Cards& candidate : Results) {
      const int total = PlayerScore(candidate);
      if (total > best) {
        best = total;
        chosen = &candidate;
      }
    }
    return chosen;
  }

  Cards PrepareCardData() {
    const int size = static_cast<int>(playerCardList.size());
    for (;;) {
      const int i = index_pointer_1;
      const int j = index_pointer_2;
      Card_pointer_1 = playerCardList[static_cast<std::size_t>(i)];
      const Cards others = GetOtherCardData({Card_pointer_1});
      Card_pointer_2 = others[static_cast<std::size_t>(j)];
      tempData = GetOtherCardData({Card_pointer_1, Card_pointer_2});
      for (const Card* x : tempData) Results.push_back({Card_pointer_1, Card_pointer_2, x});
      if (i >= size - 1) break;
      if (j >= static_cast<int>(others.size()) - 1) {
        index_pointer_1 = i + 1;
        index_pointer_2 = 0;
      } else {
        index_pointer_2 = j + 1;
      }
    }
    const Cards* chosen = ReturnLastListofCardBigger();
    return chosen ? *chosen : Results.front();
  }

  // The seat's search, then what the table did with the group it was given,
  // then the boom test made when the seat is opened.
  void Arrange() {
    std::optional<Cards> special;
    if ((special = GetTheSameCard(4))) {
      IsBoom = true;
      down = {CardScoreType::KARE, 10};
    } else if ((special = GetTheSameCard(3))) {
      down = {CardScoreType::SAM, 5};
    } else if ((special = GetCardOng3())) {
      down = {CardScoreType::ONG3, 3};
    }
    if (special) {
      downCards = *special;
    } else {
      downCards = PrepareCardData();
      down = {static_cast<CardScoreType>(PlayerScore(downCards)), PlayerWater(downCards)};
    }
    upCards = GetOtherCardData(downCards);
    up = {static_cast<CardScoreType>(PlayerScore(upCards)), PlayerWater(upCards)};
    if (IsBoomPair(down.cardScoreType, up.cardScoreType)) IsBoom = true;
  }
};

// The table's scoring of the player's two groups.
inline rules::GroupScore PlayerGroup(const Cards& cards) {
  const CardScoreType type = GetCardScoreType(cards);
  return {type, PlayerGroupWaters(type, cards)};
}

}  // namespace legacy
