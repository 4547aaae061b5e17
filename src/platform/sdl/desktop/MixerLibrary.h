#pragma once

#include <string>

#include <SDL_mixer.h>

namespace sdl {

// SDL_mixer, loaded when the sound device opens rather than with the game.
// Its decoders (FluidSynth, FLAC, MP3, Opus and what they use) bring some
// fourteen libraries that the dynamic linker would otherwise map and
// relocate before the first frame, and the game only plays samples of its
// own.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;

  // The library, loaded at the first call and kept for the life of the
  // process; nothing, with `error` set, when it or one of its functions is
  // missing.
  static const MixerLibrary* Load(std::string* error);
};

}  // namespace sdl
