/*
 * Turns each playback call into an AudioEvent and hands it to Record, which stamps the game time
 * and files it.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/playback/AudioClip.h"
#include "platform/engine/Engine.h"

namespace engine {

void HeadlessAudio::Play(SourceId source, std::shared_ptr<const playback::AudioClip> clip, float volume, bool loop) {
  Record({AudioEvent::Kind::Play, source, clip ? clip->name() : std::string(), volume, loop, 0});
}

void HeadlessAudio::Stop(SourceId source) { Record({AudioEvent::Kind::Stop, source, {}, 0, false, 0}); }

void HeadlessAudio::SetVolume(SourceId source, float volume) {
  Record({AudioEvent::Kind::Volume, source, {}, volume, false, 0});
}

void HeadlessAudio::Record(AudioEvent event) {
  // Without a current engine the time is 0.
  event.time = Engine::HasCurrent() ? Engine::Current().time() : 0;
  // plays_ copies the event first, since the next line moves it away.
  if (event.kind == AudioEvent::Kind::Play) plays_.Add(event);
  events_.Add(std::move(event));
}

}  // namespace engine
