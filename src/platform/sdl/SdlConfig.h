#pragma once

#include <cstddef>

#include "platform/engine/LogicalScreen.h"

// The window backend's settings, in one place.
namespace sdl::config {

inline constexpr const char* kWindowTitle = "Five Card Table";
inline constexpr int kLogicalWidth = static_cast<int>(engine::kLogicalScreenSize.x);
inline constexpr int kLogicalHeight = static_cast<int>(engine::kLogicalScreenSize.y);
// The window first opens as the largest window of the logical screen's shape
// that fits the display, and then as it was last left; it can be resized
// freely, and the picture keeps its aspect with bars. This size serves when
// nothing is known of the display.
inline constexpr int kInitialWindowWidth = 1280;
inline constexpr int kInitialWindowHeight = 720;
// A kept size smaller than this is not a window to open again.
inline constexpr int kSmallestWindowWidth = 160;
inline constexpr int kSmallestWindowHeight = 90;

// A frame longer than this (the window was dragged, the machine stalled) is
// counted as this long, so that animations do not jump.
inline constexpr float kMaxFrameSeconds = 0.1f;
// While something moves, frames come at this rate on both paths: the
// display's, where the display paces them (vsync), else paced to it (the
// software path, a virtual display). The software path draws only what
// changed, so its frames cost little more than the motion itself.
inline constexpr int kFramesPerSecond = 60;
// In a browser, while only endless decoration moves (the menu's wheel, a
// button's pulse, a shake), a frame comes this often instead: the wheel's
// pixels change about this often anyway, and every changed frame costs the
// browser its whole pipeline (commit, raster, composite), several times the
// game's own drawing. What the game or the player sets moving, and any
// input, takes the display's frames again.
inline constexpr double kPageAmbientSeconds = 0.1;
// In a window, the same decoration takes every other frame of a 60 Hz
// display: the wheel turns 0.4 degrees a frame, two pixels at its rim, too
// little to look stepped, at half the cost of the menu's idle frames.
inline constexpr double kWindowAmbientSeconds = 1.0 / 30;

// A screenshot run waits this long (game seconds) for the screen to settle:
// past the deal, which moves for about a second.
inline constexpr double kScreenshotAfter = 1.5;

// Pictures are painted on up to this many threads (and never more than the
// cores but one). A screen shows a few dozen and its background takes as
// long as the rest together, so more would only cost memory.
inline constexpr unsigned kMostPainters = 4;
// A frame that shows what the painters are still painting (a panel opening:
// a few pictures and a few dozen texts, which share one font and so come
// one after the other) is drawn once they are done (without painters, once
// the turns before it have painted them), the last picture staying up
// meanwhile, instead of waiting for them inside the frame; but no longer
// than this, and not for this many texts or fewer, which the frame renders
// itself in less time than a refresh.
inline constexpr double kMostPaintingWaitSeconds = 0.1;
inline constexpr std::size_t kTextsRenderedInAFrame = 3;

// Where work waits for the page's loop (no threads), its pieces run after
// a turn's frame until the turn has taken this long, so that a frame and the
// work beside it stay inside one refresh of the display.
inline constexpr double kBackgroundTurnSeconds = 0.008;
// Before the first frame nothing moves yet: a turn paints what it will show
// for most of a refresh, so that it is up sooner.
inline constexpr double kFirstFrameTurnSeconds = 0.012;

// When set, a file to which the window writes one line per frame it
// presents: milliseconds since the first, and the milliseconds the frame's
// work took (bench/window.sh reads the frames of a deal).
inline constexpr const char* kFrameTimesEnvironment = "FIVECARD_FRAME_TIMES";

// Fonts, first found wins. FIVECARD_FONT overrides the list. Khmer OS covers
// Khmer, Latin, digits and the riel sign in one file.
inline constexpr const char* kFontEnvironment = "FIVECARD_FONT";
inline constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/khmeros/KhmerOS.ttf",
    "/usr/share/fonts/truetype/khmeros/KhmerOSsys.ttf",
    "/usr/local/share/fonts/KhmerOS.ttf",
};
// Without it HarfBuzz guesses the script per run and shapes Khmer wrongly.
inline constexpr const char* kFontScript = "Khmr";
// Text that does not fit is drawn smaller, down to this size in pixels.
inline constexpr int kMinFontPixels = 9;

// SDL_mixer's shared library, loaded when the sound device opens.
inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
// Sound: the mixer starts with this many channels and grows as sources ask.
inline constexpr int kMixerFrequency = 44100;
// Every sound of the game is mono, and the mixer holds each clip converted to
// its output: a mono output halves what the music holds (some 4 MB) and
// sounds the same. A device that takes only stereo gets it from SDL.
inline constexpr int kMixerChannels = 1;
inline constexpr int kMixerChunk = 1024;
// The dummy driver (no sound device, or asked for by SDL_AUDIODRIVER) mixes
// into nothing; long buffers let its thread sleep a third of a second at a
// time instead of waking 43 times a second at a still table.
inline constexpr int kDummyChunk = 16384;
inline constexpr int kInitialChannels = 8;
// A clip this long or longer is readied aside of the frames (on a worker, or
// in the page between frames): making and resampling twenty seconds of
// music takes longer than a frame.
inline constexpr float kConvertAsideSeconds = 2.0f;
// How long the page's audio runs on with nothing to hear before it is
// suspended: a run of taps and their sounds keeps it going.
inline constexpr int kPageAudioRestMs = 2000;

}  // namespace sdl::config
