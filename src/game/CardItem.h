#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"
#include "rules/Card.h"
#include "rules/SeatKinds.h"

namespace engine {
class Image;
}

namespace game {

class Player;

// One card slot: an image that shows a card's face or the card back, and a
// tap target. Its host carries the Image it draws with.
class CardItem final : public engine::Component {
 public:
  Player* player = nullptr;  // wired with the screen
  rules::CARDPOSITION cARDPOSITION = rules::CARDPOSITION::NONE;
  const rules::Card* cardData = nullptr;
  bool isSetData = false;             // an up slot holding a card the player moved up
  CardItem* cardItemBound = nullptr;  // for a filled up slot: the down slot it came from
  // Its place in its row as dealt; the player's down cards close up from it
  // once the up row is full and come back to it with the cards.
  engine::Vec2 home;

  // A down card of the player's seat goes up; any filled up card sends all
  // up cards back down; every other tap does nothing.
  void OnClick();
  // Shows the face of `cardData`: the card's picture is named here, where a
  // slot shows it.
  void SetSprite();
  void SetSprite(const engine::Sprite& sprite);
  void SetCardData(const rules::Card* card) { cardData = card; }

 private:
  engine::Image* image() const;
};

}  // namespace game
