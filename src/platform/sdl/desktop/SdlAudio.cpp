#include "platform/sdl/desktop/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/engine/Background.h"
#include "platform/engine/Engine.h"
#include "platform/playback/AudioClip.h"
#include "platform/sdl/desktop/MixerLibrary.h"
#include "platform/sdl/SdlConfig.h"

namespace sdl {
namespace {

int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlAudio::Open() {
  if (opened_ || opening_.valid()) return;
  opening_ = engine::Background::Run([] {
    Opened opened = OpenOnWorker();
    // Wakes the window's loop, which may be waiting for input, to take it.
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    // SDL keeps its error text per thread: this one's goes with it.
    SDL_TLSCleanup();
    return opened;
  });
}

SdlAudio::Opened SdlAudio::OpenOnWorker() {
  Opened opened;
  std::string error;
  opened.mixer = MixerLibrary::Load(&error);
  if (!opened.mixer) {
    opened.log.push_back("no sound: " + error);
    return opened;
  }
  if (OpenDevice(*opened.mixer)) {
    // SDL_AUDIODRIVER may have asked for the dummy driver itself.
    const char* driver = SDL_GetCurrentAudioDriver();
    opened.driver = driver && std::string(driver) == "dummy" ? "dummy" : "device";
  } else {
    // No sound card (a server, a container): the dummy driver plays into
    // nothing at the same pace, so the mixer behaves as with a device.
    opened.log.push_back(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (OpenDevice(*opened.mixer)) opened.driver = "dummy";
  }
  if (opened.driver != "none") opened.mixer->QuerySpec(&opened.frequency, &opened.format, &opened.output_channels);
  return opened;
}

void SdlAudio::Take(Opened opened) {
  opened_ = true;
  for (const std::string& line : opened.log) engine::LogLine(line);
  mixer_ = opened.mixer;
  driver_ = opened.driver;
  if (!mixer_) {
    waiting_.ForgetAll();
    return;
  }
  if (driver_ != "none") {
    frequency_ = opened.frequency;
    format_ = opened.format;
    output_channels_ = opened.output_channels;
    channels_ = mixer_->AllocateChannels(config::kInitialChannels);
    for (int c = channels_ - 1; c >= 0; --c) free_channels_.push_back(c);
  }
  // Taken out first: a source whose clip must first be converted waits again.
  for (const auto& [source, w] : waiting_.TakeAll()) Start(source, w.clip, w.volume, w.loop);
}

bool SdlAudio::OpenDevice(const MixerLibrary& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Known once the subsystem is up, whether SDL_AUDIODRIVER asked for it or
  // there was no device to open.
  const char* driver = SDL_GetCurrentAudioDriver();
  const int chunk = driver && std::strcmp(driver, "dummy") == 0 ? config::kDummyChunk : config::kMixerChunk;
  if (mixer.OpenAudio(config::kMixerFrequency, AUDIO_S16SYS, config::kMixerChannels, chunk) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

playback::AudioOutput::Device SdlAudio::device() const {
  if (!opened_) return Device::kOpening;
  return driver_ == "device" ? Device::kOpen : Device::kAbsent;
}

SdlAudio::~SdlAudio() {
  if (opening_.valid()) {
    // Taken only to be closed: nothing waiting is started, nothing logged.
    Opened opened = opening_.get();
    opened.log.clear();
    waiting_.ForgetAll();
    Take(std::move(opened));
  }
  waiting_.StopMaking();
  if (driver_ == "none") return;
  mixer_->HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_)
    if (chunk.chunk) mixer_->FreeChunk(chunk.chunk);
  mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::ChannelOf(SourceId source) const {
  auto it = channel_of_.find(source);
  return it == channel_of_.end() ? -1 : it->second;
}

int SdlAudio::Channel(SourceId source) {
  if (auto it = channel_of_.find(source); it != channel_of_.end()) return it->second;
  if (free_channels_.empty()) {
    const int grown = mixer_->AllocateChannels(channels_ * 2);
    for (int c = grown - 1; c >= channels_; --c) free_channels_.push_back(c);
    channels_ = grown;
  }
  if (free_channels_.empty()) return -1;
  const int channel = free_channels_.back();
  free_channels_.pop_back();
  channel_of_[source] = channel;
  return channel;
}

std::vector<unsigned char> SdlAudio::Convert(const playback::AudioClip& clip, Format to) {
  // The clip's mono 16-bit samples in the mixer's own format and rate, a
  // block at a time: converting in one go needs a buffer sixteen times the
  // clip's size, some seventeen megabytes for a piece of music.
  SDL_AudioStream* stream =
      SDL_NewAudioStream(AUDIO_S16SYS, 1, clip.sampleRate(), to.format, Uint8(to.channels), to.frequency);
  if (!stream) return {};
  const auto& samples = clip.samples();
  std::vector<unsigned char> out;
  const double frames = double(samples.size()) * to.frequency / clip.sampleRate();
  out.reserve(std::size_t(frames + 64) * std::size_t(to.channels) * (SDL_AUDIO_BITSIZE(to.format) / 8));
  unsigned char block[16384];
  auto drain = [&] {
    int got = 0;
    while ((got = SDL_AudioStreamGet(stream, block, sizeof block)) > 0) out.insert(out.end(), block, block + got);
    return got == 0;
  };
  constexpr std::size_t kSamplesAtOnce = 4096;
  bool fine = true;
  for (std::size_t i = 0; fine && i < samples.size(); i += kSamplesAtOnce) {
    const std::size_t n = std::min(kSamplesAtOnce, samples.size() - i);
    fine = SDL_AudioStreamPut(stream, samples.data() + i, int(n * sizeof(std::int16_t))) == 0 && drain();
  }
  fine = fine && SDL_AudioStreamFlush(stream) == 0 && drain();
  SDL_FreeAudioStream(stream);
  if (!fine) return {};
  return out;
}

Mix_Chunk* SdlAudio::Load(const std::shared_ptr<const playback::AudioClip>& clip, std::vector<unsigned char> data) {
  // A clip that cannot be played is kept as silent, so that it is not tried
  // again at every play.
  Chunk chunk{clip, std::move(data), nullptr};
  if (!chunk.data.empty()) chunk.chunk = mixer_->QuickLoad_RAW(chunk.data.data(), Uint32(chunk.data.size()));
  if (!chunk.chunk) engine::LogLine("cannot play the sound " + clip->name());
  return chunks_.emplace(clip.get(), std::move(chunk)).first->second.chunk;
}

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const playback::AudioClip>& clip, bool* pending) {
  *pending = false;
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  if (!clip->hasSamples() || clip->sampleRate() <= 0) return nullptr;
  const Format to{format_, output_channels_, frequency_};
  if (clip->length() < config::kConvertAsideSeconds) return Load(clip, Convert(*clip, to));
  // Resampling a piece of music takes a frame or two: it is done on a
  // worker, and the source waits for it.
  *pending = true;
  waiting_.Make(clip, [&clip, to] { return engine::Background::Run([clip, to] { return Convert(*clip, to); }); });
  return nullptr;
}

void SdlAudio::Update() {
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    Take(opening_.get());
  const auto ready = waiting_.TakeReady([this](const auto& clip, std::vector<unsigned char> data) {
    Load(clip, std::move(data));
  });
  for (const auto& [source, w] : ready) Start(source, w.clip, w.volume, w.loop);
}

void SdlAudio::Play(SourceId source, std::shared_ptr<const playback::AudioClip> clip, float volume, bool loop) {
  if (!opened_) {
    if (loop && clip) waiting_.Wait(source, std::move(clip), volume, loop);
    else waiting_.Forget(source);
    return;
  }
  Start(source, clip, volume, loop);
}

void SdlAudio::Start(SourceId source, const std::shared_ptr<const playback::AudioClip>& clip, float volume, bool loop) {
  waiting_.Forget(source);
  if (driver_ == "none" || !clip) return;
  bool pending = false;
  Mix_Chunk* chunk = ChunkFor(clip, &pending);
  const int channel = Channel(source);
  if (channel < 0) return;
  mixer_->HaltChannel(channel);
  if (pending) waiting_.Wait(source, clip, volume, loop);
  if (!chunk) return;
  mixer_->Volume(channel, MixVolume(volume));
  mixer_->PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(SourceId source) {
  waiting_.Forget(source);
  if (const int channel = ChannelOf(source); channel >= 0) mixer_->HaltChannel(channel);
}

void SdlAudio::SetVolume(SourceId source, float volume) {
  waiting_.SetVolume(source, volume);
  if (const int channel = ChannelOf(source); channel >= 0) mixer_->Volume(channel, MixVolume(volume));
}

void SdlAudio::Release(SourceId source) {
  waiting_.Forget(source);
  auto it = channel_of_.find(source);
  if (it == channel_of_.end()) return;
  mixer_->HaltChannel(it->second);
  free_channels_.push_back(it->second);
  channel_of_.erase(it);
}

}  // namespace sdl
