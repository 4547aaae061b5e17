/*
 * Checks the text form of cards in both directions: a value from 1 to 13 followed by a suit
 * letter, with single spaces between the cards of a list. Parsing is strict and gives nullopt for
 * whatever the writer would not produce.
 */
#include "rules/CardCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using rules::Card;
using rules::CARDTYPE;

TEST(CardCodeTest, EveryCardOfTheDeckIsWrittenAndReadBack) {
  // Going through the whole deck covers each value with each suit, first card by card and then as
  // one list, whose order must survive.
  std::vector<Card> deck;
  for (int suit = 0; suit < 4; ++suit)
    for (int value = 1; value <= 13; ++value) deck.push_back({static_cast<CARDTYPE>(suit), value});
  for (const Card& card : deck) EXPECT_EQ(rules::ParseCardCode(rules::CardCode(card)), card) << rules::CardCode(card);
  EXPECT_EQ(rules::ParseCardCodes(rules::CardCodes(deck)), deck);
  EXPECT_EQ(rules::CardCode({CARDTYPE::HEART, 13}), "13H");
  EXPECT_EQ(rules::CardCodes(std::vector<Card>{{CARDTYPE::PEN, 6}, {CARDTYPE::TILES, 1}, {CARDTYPE::BELL, 10}}),
            "6P 1T 10B");
  EXPECT_EQ(rules::ParseCardCodes(""), std::vector<Card>{}) << "no cards";
}

TEST(CardCodeTest, AnythingButACardsCodeIsRefused) {
  for (const char* code : {"", "P", "0P", "14H", "06P", "6X", "6p", "-1P", "6 P", "6PP", "100P", "13"})
    EXPECT_EQ(rules::ParseCardCode(code), std::nullopt) << "'" << code << "'";
  // One bad card, as 14H here, refuses the whole list; the good cards before it are not returned.
  for (const char* codes : {" 6P", "6P ", "6P  7T", "6P,7T", "6P 14H"})
    EXPECT_EQ(rules::ParseCardCodes(codes), std::nullopt) << "'" << codes << "'";
}

}  // namespace
