#pragma once

#include "audio/SoundSwitches.h"

namespace engine {
class Resources;
}

namespace audio {

// Registers the prepared audio object "Prefab/AudioSystem": the audio
// system with its dedicated, music and clock sources and the game's sounds.
// Nothing plays when it is made. Its sounds and music start at the volumes
// that `switches` read.
void RegisterAudioPrefab(engine::Resources& resources, SoundSwitches switches);

}  // namespace audio
