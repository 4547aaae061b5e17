#pragma once

#include "platform/engine/Math.h"

// How the native dialog looks: its element names (automation taps and reads
// them), sizes in logical pixels and colours. Positions are offsets from the
// panel's centre, y up.
namespace dialog::layout {

inline constexpr const char* kRoot = "Dialog";  // the dim layer over the whole screen
inline constexpr const char* kPanel = "DialogPanel";
inline constexpr const char* kTitle = "DialogTitle";
inline constexpr const char* kMessage = "DialogMessage";
inline constexpr const char* kConfirm = "DialogConfirm";
inline constexpr const char* kCancel = "DialogCancel";
inline constexpr const char* kClose = "DialogClose";
// A button's label is a child named after the button with this suffix.
inline constexpr const char* kLabelSuffix = "Label";

// Labels until the caller sets its own.
inline constexpr const char* kDefaultConfirm = "OK";
inline constexpr const char* kDefaultCancel = "Cancel";
inline constexpr const char* kDefaultClose = "OK";

// The colours that tint the pictures (which the caller hands in: see
// NativeDialog::SetPictures).
inline constexpr engine::Color kDim{0, 0, 0, 0.6f};
inline constexpr engine::Color kPanelColor{1, 1, 1, 1};
inline constexpr engine::Color kTextColor{0.35f, 0.18f, 0.08f, 1};
inline constexpr engine::Color kButtonColor{1, 1, 1, 1};
inline constexpr engine::Color kButtonTextColor{1, 1, 1, 1};

inline constexpr engine::Vec2 kPanelSize{760, 400};
inline constexpr engine::Vec2 kTitleSize{700, 64};
inline constexpr float kTitleTop = 24;  // below the panel's top edge
inline constexpr float kTitleFont = 34;
inline constexpr engine::Vec2 kMessageSize{680, 170};
inline constexpr engine::Vec2 kMessageAt{0, 20};
inline constexpr float kMessageFont = 28;
inline constexpr engine::Vec2 kButtonSize{260, 84};
inline constexpr float kButtonY = -130;
inline constexpr float kButtonSpread = 150;  // each of two buttons' distance from the centre
inline constexpr float kButtonFont = 30;

}  // namespace dialog::layout
