#pragma once

// The card table's fixed settings in one place: the size of a deal, the
// timings that shape the feel of a game.
namespace game::config {

inline constexpr int kSeats = 4;
inline constexpr int kCardsPerSeat = 5;
inline constexpr int kCardsPerDeal = kSeats * kCardsPerSeat;

inline constexpr float kUndoSeconds = 1.2f;          // an invalid arrangement stays this long
inline constexpr float kReasonAfterUndoSeconds = 1.5f;  // its reason, once the cards have gone back
inline constexpr float kResultsPanelSeconds = 1.0f;  // after the last opponent is settled
inline constexpr float kResultImageSeconds = 1.0f;   // a seat's win, lose or draw image
// The win, lose or draw cue follows the opening's own sound by this much, so
// that the two are heard one after the other.
inline constexpr float kResultCueSeconds = 0.15f;

}  // namespace game::config
