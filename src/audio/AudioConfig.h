#pragma once

// Everything the audio system is set up with, in one place: the resource it
// is made from, the names of its sounds and the pacing of its fades.
namespace audio::config {

inline constexpr const char* kPrefabPath = "Prefab/AudioSystem";
inline constexpr const char* kObjectName = "AudioSystem";

// Short sounds, found by these names.
inline constexpr const char* kClick = "click";  // a button tap
inline constexpr const char* kJek = "jek";      // a card slapped between the down and up slots
inline constexpr const char* kBoom = "boom";    // a boom hand
inline constexpr const char* kPoich = "poich";  // an opponent's seat being opened
inline constexpr const char* kWin = "win";      // the player's result against a settled opponent
inline constexpr const char* kLose = "lose";
inline constexpr const char* kDraw = "draw";
inline constexpr const char* kCoin = "coin";    // the player's money rising
// Music pieces and the clock.
inline constexpr const char* kMusicRoneat = "roneat";  // the menu's
inline constexpr const char* kMusicKhim = "khim";      // the table's
inline constexpr const char* kClock = "clock";

// The sounds are made at this rate: ample for soft percussion and mallets,
// and half the memory of CD rate.
inline constexpr int kSampleRate = 22050;

// Music fades move the volume by one step after each wait; a wait ends on a
// later frame, so a fade takes at most one step per frame.
inline constexpr float kFadeStep = 0.01f;
inline constexpr float kFadeWait = 0.01f;
// How often a screen's music looks again for a sound device that is still
// opening (the window opens it after its first picture).
inline constexpr float kDeviceCheckSeconds = 0.1f;
// Where a new piece settles after starting at full volume: music stays
// behind the game's own sounds.
inline constexpr float kMusicBedVolume = 0.3f;

}  // namespace audio::config
