#pragma once

#include "platform/engine/Math.h"

namespace engine {
class HostObject;
}  // namespace engine

namespace game {

class CardItem;
class GameManager;
class Player;

// How the table's cards move on their way to where the game has put them:
// the deal, an opened seat's cards turning over, a card sliding between its
// rows. The motions only show what the game has already done (util::Motion),
// each on the card slot it moves.
class CardMotion {
 public:
  // The deal just made: the twenty cards leave the table's deck one after
  // another in dealing order (seats 0, 1, 2, 3, round after round) with the
  // card sound, fly face down to their slots, and the player's turn face up
  // as they land; the player's two empty up slots appear as its last card
  // lands. The deck shows until its last card has left.
  static void Deal(const GameManager& table, engine::HostObject& deck);
  // An opened seat's cards turn over from their backs, one after another.
  static void Flip(const Player& seat);
  // `slot` slides into its place from where `from` lies.
  static void Slide(CardItem& slot, const CardItem& from);
  // `slot` takes the place `to` in its row, sliding there from where it is.
  static void Shift(CardItem& slot, engine::Vec2 to);
  // The slot beats twice where it lies (the empty places to fill).
  static void Pulse(CardItem& slot);
  // The seat's cards are still being dealt (or turned face up after it).
  static bool Dealing(const Player& seat);
};

}  // namespace game
