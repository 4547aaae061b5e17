/*
 * Gathers the sound part of the dump from two independent places: the backend's recording output
 * tells which clips were started, and the audio system's component tells what its sources hold
 * now. Either one may be absent, yet the three keys are written in every case, so a reader of the
 * dump can count on finding them.
 */
#include "runner/AudioDump.h"

#include <cstdint>

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessAudio.h"

namespace runner {
namespace {

nlohmann::json SourceJson(const playback::AudioSource* source) {
  if (!source) return nullptr;
  return {{"clip", source->clip() ? source->clip()->name() : std::string()},
          {"volume", source->volume()},
          {"playing", source->isPlaying()}};
}

}  // namespace

void DumpAudio(engine::Engine& engine, nlohmann::json& out) {
  nlohmann::json sounds = nlohmann::json::array();
  std::uint64_t count = 0;
  // Another kind of audio output makes the cast null, which leaves an empty list and a count of 0.
  if (auto* recorded = dynamic_cast<engine::HeadlessAudio*>(engine.backend().audioOutput())) {
    for (const engine::AudioEvent& play : recorded->plays())
      sounds.push_back({{"clip", play.clip}, {"volume", play.volume}, {"time", play.time}});
    count = recorded->plays().total();
  }
  out["sounds"] = std::move(sounds);
  out["soundCount"] = count;

  // Looked up, not asked for: a dump must not create the audio system.
  engine::HostObject* host = engine.FindObject(audio::config::kObjectName);
  const audio::AudioSystem* system = host ? host->GetComponent<audio::AudioSystem>() : nullptr;
  out["music"] = system ? nlohmann::json{{"bgm", SourceJson(system->audio_source_bgm)},
                                         {"clock", SourceJson(system->audio_source_clock)},
                                         {"pool", system->list_audio_source().size()}}
                        : nlohmann::json(nullptr);
}

}  // namespace runner
