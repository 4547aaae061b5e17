#include "audio/AudioPrefab.h"

#include <utility>

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "audio/SoundBank.h"
#include "platform/engine/HostObject.h"
#include "platform/engine/Resources.h"

namespace audio {
namespace {

playback::AudioSource& AddSource(engine::HostObject& parent, const char* name) {
  return parent.CreateChild(name).AddComponent<playback::AudioSource>();
}

void Build(engine::HostObject& root, const SoundSwitches& switches) {
  const SoundBank& bank = SoundBank::Get();
  AudioSystem& system = root.AddComponent<AudioSystem>();
  system.audio_source = &AddSource(root, "Voice");
  system.audio_source_bgm = &AddSource(root, "Music");
  system.audio_source_bgm->SetLoop(true);
  system.audio_source_bgm->SetClip(bank.music.front());
  // Silent until a piece is asked for, so that the first one starts at once
  // instead of after fading out a piece that was never heard.
  system.audio_source_bgm->SetVolume(0);
  system.audio_source_clock = &AddSource(root, "Clock");
  system.audio_source_clock->SetLoop(true);
  system.audio_source_clock->SetClip(bank.clock);
  system.audio_sources = bank.voices;
  system.background_sources = bank.music;
  system.IsPlayFx = true;
  system.switches = switches;
}

}  // namespace

void RegisterAudioPrefab(engine::Resources& resources, SoundSwitches switches) {
  resources.RegisterPrefab(
      config::kPrefabPath,
      {config::kObjectName, [switches = std::move(switches)](engine::HostObject& root) { Build(root, switches); }});
}

}  // namespace audio
