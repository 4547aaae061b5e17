#include "platform/sdl/desktop/MixerLibrary.h"

#include <SDL.h>

#include <optional>

#include "platform/sdl/SdlConfig.h"

namespace sdl {
namespace {

// Fills `mixer` from the loaded library; the name of the first function
// missing, or nothing.
std::optional<std::string> Resolve(void* library, MixerLibrary& mixer) {
  std::optional<std::string> missing;
  auto take = [&](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_LoadFunction(library, name));
    if (!slot && !missing) missing = name;
  };
  take(mixer.OpenAudio, "Mix_OpenAudio");
  take(mixer.CloseAudio, "Mix_CloseAudio");
  take(mixer.QuerySpec, "Mix_QuerySpec");
  take(mixer.AllocateChannels, "Mix_AllocateChannels");
  take(mixer.QuickLoad_RAW, "Mix_QuickLoad_RAW");
  take(mixer.FreeChunk, "Mix_FreeChunk");
  take(mixer.PlayChannel, "Mix_PlayChannel");
  take(mixer.HaltChannel, "Mix_HaltChannel");
  take(mixer.Volume, "Mix_Volume");
  return missing;
}

}  // namespace


const MixerLibrary* MixerLibrary::Load(std::string* error) {
  // Never unloaded: its own threads and those of the libraries it brought
  // may outlive any owner but the process.
  static const std::pair<std::optional<MixerLibrary>, std::string> loaded = [] {
    void* library = SDL_LoadObject(config::kMixerLibrary);
    if (!library) return std::pair{std::optional<MixerLibrary>(), std::string("cannot load ") + config::kMixerLibrary + ": " + SDL_GetError()};
    MixerLibrary mixer;
    if (std::optional<std::string> missing = Resolve(library, mixer)) {
      SDL_UnloadObject(library);
      return std::pair{std::optional<MixerLibrary>(), std::string(config::kMixerLibrary) + " has no " + *missing};
    }
    return std::pair{std::optional<MixerLibrary>(mixer), std::string()};
  }();
  if (!loaded.first && error) *error = loaded.second;
  return loaded.first ? &*loaded.first : nullptr;
}

}  // namespace sdl
