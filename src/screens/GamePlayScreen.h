#pragma once

namespace engine {
class HostObject;
}

namespace screens {

// Lays out the card table under the screen's root: the four seats with their
// card slots, the deck, the money and stake texts, the back button, the alert
// panel and the results panel (hidden until a game ends).
void BuildGamePlay(engine::HostObject& root);

}  // namespace screens
