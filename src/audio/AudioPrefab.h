#pragma once

namespace engine {
class Resources;
}

namespace audio {

// Registers the prepared audio object "Prefab/AudioSystem": the audio
// system with its dedicated, music and clock sources and the game's sounds.
// Nothing plays when it is made.
void RegisterAudioPrefab(engine::Resources& resources);

}  // namespace audio
