#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace audio {

// The game's two music pieces, each made afresh by a call (the sound bank
// keeps them). Both loop without a seam.
// The menu's: a bright pinpeat-style tune on roneat, kong and chhing.
std::shared_ptr<const engine::AudioClip> MakeRoneat();
// The table's: slower and quieter, a khim's tune over a low string, so that
// it stays behind the cards.
std::shared_ptr<const engine::AudioClip> MakeKhim();

}  // namespace audio
