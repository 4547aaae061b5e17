#include "audio/AudioSystem.h"

#include <stdexcept>

#include "audio/AudioConfig.h"
#include "platform/engine/Api.h"

namespace audio {
namespace {
// Held weakly: when the engine that owns the object is gone, the next request
// makes a new one in the engine that runs then.
engine::WeakRef<AudioSystem> g_instance;

// The sound switches are integers, 1 on and 0 off, taken as a volume.
float SwitchVolume(int value) { return static_cast<float>(value); }

AudioSystem::Clip FindByName(const std::vector<AudioSystem::Clip>& clips, const std::string& name) {
  for (const AudioSystem::Clip& clip : clips)
    if (clip && clip->name() == name) return clip;
  return nullptr;
}
}  // namespace

AudioSystem& AudioSystem::Instance() {
  if (AudioSystem* existing = g_instance.get()) return *existing;
  engine::HostObject* copy = engine::Current().resources().Instantiate(config::kPrefabPath);
  AudioSystem* system = copy ? copy->GetComponent<AudioSystem>() : nullptr;
  if (!system)
    throw std::logic_error(std::string("no prepared audio object at '") + config::kPrefabPath +
                           "': register it with audio::RegisterAudioPrefab before asking for the audio system");
  copy->set_name(config::kObjectName);
  g_instance = system;
  engine::DontDestroyOnLoad(*copy);
  return *system;
}

// ------------------------------------------------------------ short sounds ---

void AudioSystem::PlayVoice(const std::string& file_name) {
  if (!IsPlayFx) return;
  Clip clip = GetClipByName(file_name);
  if (!clip) return;
  playback::AudioSource& source = GetAudioSource();
  source.SetClip(std::move(clip));
  source.SetVolume(SwitchVolume(switches.sound()));
  source.Play();
}

void AudioSystem::PlayVoice(const std::string& file_name, float time_delay) {
  WaitToPlay(time_delay, [this, file_name] { PlayVoice(file_name); });
}

void AudioSystem::PauseVoice() { audio_source->Pause(); }

void AudioSystem::SetVolnumeSound(float _volume) { audio_source->SetVolume(_volume); }

playback::AudioSource& AudioSystem::GetAudioSource() {
  for (playback::AudioSource* source : list_audio_source_)
    if (!source->isPlaying()) return *source;
  playback::AudioSource& added = host().AddComponent<playback::AudioSource>();
  list_audio_source_.push_back(&added);
  return added;
}

AudioSystem::Clip AudioSystem::GetClipByName(const std::string& name) const { return FindByName(audio_sources, name); }

AudioSystem::Clip AudioSystem::GetClipBGMByName(const std::string& name) const {
  return FindByName(background_sources, name);
}

void AudioSystem::WaitToPlay(float _time_delay, std::function<void()> OnAction) {
  static_cast<void>(engine::StartWait(host(), _time_delay, [action = std::move(OnAction)] {
    if (action) action();
  }));
}

// ------------------------------------------------------------------ music ---

void AudioSystem::PlayBGM(const std::string& file_name) {
  Clip clip = GetClipBGMByName(file_name);
  FadeMusicBGM(false, 0, [this, clip] {
    if (clip) {
      audio_source_bgm->SetClip(clip);
      audio_source_bgm->SetVolume(SwitchVolume(switches.music()));
      audio_source_bgm->Play();
    }
    FadeMusicBGM(false, config::kMusicBedVolume, nullptr);
  });
}

void AudioSystem::PlayBGM() {
  audio_source_bgm->Play();
  audio_source_bgm->SetVolume(SwitchVolume(switches.music()));
}

void AudioSystem::PauseBGM() { audio_source_bgm->Pause(); }

void AudioSystem::SetVolumeBGM(float _volume) { audio_source_bgm->SetVolume(_volume); }

void AudioSystem::FadeMusicBGM(bool isFadeIn, float volume_target, std::function<void()> OnCompleted) {
  StopFadeMusicBGM();
  playback::AudioSource& music = *audio_source_bgm;
  engine::RoutineStep step;
  if (isFadeIn) {
    // Up one step at a time; the target is met exactly, but a fade that
    // reaches full volume first ends there without completing.
    step = [&music, volume_target, done = std::move(OnCompleted), stepped = false]() mutable -> std::optional<float> {
      if (stepped && music.volume() >= volume_target) {
        music.SetVolume(volume_target);
        if (done) done();
        return std::nullopt;
      }
      if (music.volume() >= 1) return std::nullopt;
      stepped = true;
      music.SetVolume(music.volume() + config::kFadeStep);
      return config::kFadeWait;
    };
  } else {
    // Down one step at a time until at or below the target, which is not
    // set exactly; a volume already there completes within this call.
    step = [&music, volume_target, done = std::move(OnCompleted)]() -> std::optional<float> {
      if (music.volume() > volume_target) {
        music.SetVolume(music.volume() - config::kFadeStep);
        return config::kFadeWait;
      }
      if (done) done();
      return std::nullopt;
    };
  }
  // The routine lives on this object, so neither it nor its completion can
  // outlive the music source.
  engine::RoutineHandle started = engine::StartRoutine(host(), std::move(step));
  // A fade that completed at once may have started the next fade from its
  // completion; that one is held already.
  if (started.running()) fade_ = std::move(started);
}

void AudioSystem::StopFadeMusicBGM() { fade_.Stop(); }

// ------------------------------------------------------------------ clock ---

void AudioSystem::PlayClockBGM() {
  if (!audio_source_clock) return;
  audio_source_clock->SetVolume(SwitchVolume(switches.music()));
  if (!audio_source_clock->isPlaying()) audio_source_clock->Play();
}

void AudioSystem::StopClockBGM() {
  if (audio_source_clock) audio_source_clock->SetVolume(0);
}

}  // namespace audio
