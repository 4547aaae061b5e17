#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundSwitches.h"
#include "platform/playback/AudioClip.h"
#include "platform/playback/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace audio {

// The app's one audio service, kept across screen loads. Short sounds are
// asked for by name and each gets a pooled source of its own, at the volume
// of the sound switch when it starts; the music source changes pieces with
// stepwise fades; the clock sound is muted rather than stopped so that it
// goes on in time.
//
// It is made from the prepared object "Prefab/AudioSystem", which supplies
// the sources, the clip lists, IsPlayFx and the switches.
class AudioSystem final : public engine::Component {
 public:
  using Clip = std::shared_ptr<const playback::AudioClip>;

  // The one AudioSystem, created on first use from the prepared object. A
  // new engine gets a new one.
  static AudioSystem& Instance();

  // Plays the short sound named `file_name` now; a name that matches no clip
  // plays nothing.
  void PlayVoice(const std::string& file_name);
  // The same, `time_delay` seconds from now. Screen loads do not cancel it.
  void PlayVoice(const std::string& file_name, float time_delay);
  void PauseVoice();
  void SetVolnumeSound(float _volume);

  // Fades the music out, starts the piece named `file_name` at the music
  // switch's volume and lets it settle at a low level. A name that matches
  // no piece leaves the old one playing silently.
  void PlayBGM(const std::string& file_name);
  // Starts the music source from the beginning of its clip at the music
  // switch's volume.
  void PlayBGM();
  void PauseBGM();
  void SetVolumeBGM(float _volume);

  // Makes the clock audible, starting it only if it is not already running.
  void PlayClockBGM();
  // Mutes the clock; it runs on silently.
  void StopClockBGM();

  // --- set up by the prepared object -------------------------------------
  // The dedicated source; only SetVolnumeSound and PauseVoice act on it.
  playback::AudioSource* audio_source = nullptr;
  playback::AudioSource* audio_source_bgm = nullptr;
  // May be absent: the clock operations then do nothing.
  playback::AudioSource* audio_source_clock = nullptr;
  // The short sounds and the music pieces, each found by its clip's name.
  std::vector<Clip> audio_sources;
  std::vector<Clip> background_sources;
  // When false, PlayVoice plays nothing.
  bool IsPlayFx = true;
  // The volumes of short sounds and of the music and clock when they start.
  SoundSwitches switches;

  // The pool for short sounds, in the order its sources were made. It grows
  // when every source is busy and never shrinks.
  const std::vector<playback::AudioSource*>& list_audio_source() const { return list_audio_source_; }

 private:
  friend struct AudioSystemProbe;  // the tests' way to the fades, which no public operation fades in with

  // The first idle pooled source, or a new one on this object.
  playback::AudioSource& GetAudioSource();
  Clip GetClipByName(const std::string& name) const;
  Clip GetClipBGMByName(const std::string& name) const;
  // Starting a fade abandons the one before it, whose completion never runs.
  void FadeMusicBGM(bool isFadeIn, float volume_target, std::function<void()> OnCompleted);
  void StopFadeMusicBGM();
  // Runs `OnAction` `_time_delay` seconds from now. The wait lives on this
  // object, so it goes (and never runs) with it.
  void WaitToPlay(float _time_delay, std::function<void()> OnAction);

  std::vector<playback::AudioSource*> list_audio_source_;
  engine::RoutineHandle fade_;
};

}  // namespace audio
