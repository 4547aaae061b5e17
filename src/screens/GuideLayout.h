#pragma once

// The first-game guide on the table, as a scene editor would hold it: its
// element names, where its prompt stands and what each step says. Positions
// are offsets of an element's centre from its parent's centre, in logical
// pixels with y up, on a 1280x720 screen.

#include <array>

#include "game/GuideStep.h"
#include "platform/engine/Math.h"

namespace screens::guide_layout {

using engine::Color;
using engine::Vec2;

inline constexpr const char* kGuide = "guide";
inline constexpr const char* kBubble = "guide_bubble";
inline constexpr const char* kPrompt = "guide_text";
inline constexpr const char* kCount = "guide_count";
inline constexpr const char* kNext = "guide_next";
inline constexpr const char* kSkip = "guide_skip";
inline constexpr const char* kArrowPrefix = "guide_arrow";  // guide_arrow0 ... 2

// The prompt stands in the bottom-left corner: under the left-hand
// opponent and its label, left of the player's seat and above the banner's
// band, where the table has nothing to tap and nothing to read. Its place
// is kept from that corner on a screen of any shape.
inline constexpr Vec2 kBubbleEdge{0, 0};
inline constexpr Vec2 kBubbleAt{150, 164};
inline constexpr Vec2 kBubbleSize{276, 170};
inline constexpr const char* kBubbleSprite = "label_frame";
inline constexpr Vec2 kPromptAt{0, 8};
inline constexpr Vec2 kPromptSize{252, 96};
inline constexpr float kPromptFont = 32;
inline constexpr Vec2 kCountAt{-100, -56};
inline constexpr Vec2 kCountSize{80, 44};
inline constexpr float kCountFont = 22;
inline constexpr Vec2 kNextAt{96, -52};
inline constexpr Vec2 kNextSize{60, 60};
inline constexpr Vec2 kSkipAt{30, -52};
inline constexpr Vec2 kSkipSize{48, 48};
inline constexpr Color kPromptColour{1.0f, 0.86f, 0.35f, 1};
inline constexpr Color kCountColour{1, 1, 1, 0.8f};

// The arrows: a picture that points down, turned toward what it shows.
inline constexpr int kArrows = 3;
inline constexpr Vec2 kArrowSize{48, 64};
inline constexpr const char* kArrowSprite = "guide_arrow";
inline constexpr float kArrowGap = 6;
inline constexpr float kPulseScale = 1.18f;
inline constexpr float kPulseSeconds = 0.45f;
inline constexpr int kPulseBeats = 3;

// What each step says (Khmer), in the order of game::GuideStep.
inline constexpr std::array<const char*, game::kGuideSteps> kPrompts = {
    "ចុចបៀ ២ សន្លឹក",  // tap two cards
    "ពិន្ទុ / ទឹក",       // points / waters
    "ក្រោម ≥ លើ",       // down ≥ up
    "បើកគូប្រកួត",       // open an opponent
    "ទឹក x ភ្នាល់ = ៛",    // waters x stake = riel, as the label reads
    "លទ្ធផល",           // results
};

}  // namespace screens::guide_layout
