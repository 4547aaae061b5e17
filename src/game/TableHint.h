#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"
#include "rules/SplitHint.h"

namespace engine {
class HostObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// The table's best-split hint. Its button asks for the exact expected net
// waters of every split of the player's hand, then plays the best valid
// split as if the player had tapped its two cards, and shows what it is
// expected to win. The results panel reads the same answer, which is asked
// for at most once a deal.
class TableHint final : public engine::Component {
 public:
  using Ready = std::function<void(const rules::SplitHint&)>;

  // Wired with the screen.
  GameManager* gameManager = nullptr;
  engine::HostObject* valuePanel = nullptr;  // shown once the button has answered
  engine::Text* valueText = nullptr;         // the best split's expected waters, "+1.15"
  engine::Image* valueMark = nullptr;        // instead of a value when no split is valid

  // The button.
  void OnClick();
  // A new deal: the last hand's answer, and whatever waited for it, go.
  void Clear();
  // Runs `ready` with this deal's answer: at once when it is known, else when
  // it comes (asking for it if nobody has). An answer that comes after the
  // next deal is dropped, with whatever waited for it.
  void WhenReady(Ready ready);
  // This deal's answer, once it has come.
  const rules::SplitHint* hint() const { return hint_ ? &*hint_ : nullptr; }

 private:
  void Play(const rules::SplitHint& hint);

  std::optional<rules::SplitHint> hint_;
  std::vector<Ready> waiting_;
  bool asked_ = false;
  bool playing_ = false;    // the button's answer is awaited
  std::uint64_t deal_ = 0;  // counts the deals
};

}  // namespace game
