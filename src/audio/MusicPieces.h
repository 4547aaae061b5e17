#pragma once

#include <memory>

#include "platform/playback/AudioClip.h"

namespace audio {

// The game's two music pieces, a new clip at each call (the sound bank keeps
// them). A piece's samples are made the first time they are asked for, by
// whoever is to play them, so that a run with nothing to hear music on (the
// automation runner, a machine without a sound device) never makes them.
// Both loop without a seam.
// The menu's: a bright pinpeat-style tune on roneat, kong and chhing.
std::shared_ptr<const playback::AudioClip> MakeRoneat();
// The table's: slower and quieter, a khim's tune over a low string, so that
// it stays behind the cards.
std::shared_ptr<const playback::AudioClip> MakeKhim();

}  // namespace audio
