#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/SdlConfig.h"

namespace sdl {
namespace {

int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlAudio::Open() {
  if (opened_) return;
  opened_ = true;
  std::string error;
  mixer_ = MixerLibrary::Load(&error);
  if (!mixer_) {
    engine::LogLine("no sound: " + error);
    waiting_loops_.clear();
    return;
  }
  if (OpenDevice(config::kMixerChunk)) {
    // SDL_AUDIODRIVER may have asked for the dummy driver itself.
    const char* opened = SDL_GetCurrentAudioDriver();
    driver_ = opened && std::string(opened) == "dummy" ? "dummy" : "device";
  } else {
    // No sound card (a server, a container): the dummy driver plays into
    // nothing at the same pace, so the mixer behaves as with a device.
    engine::LogLine(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (OpenDevice(config::kDummyChunk)) driver_ = "dummy";
  }
  if (driver_ != "none") {
    mixer_->QuerySpec(&frequency_, &format_, &output_channels_);
    channels_ = mixer_->AllocateChannels(config::kInitialChannels);
    for (int c = channels_ - 1; c >= 0; --c) free_channels_.push_back(c);
  }
  for (const auto& [source, loop] : waiting_loops_) Start(source, loop.clip, loop.volume, true);
  waiting_loops_.clear();
}

bool SdlAudio::OpenDevice(int chunk) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mixer_->OpenAudio(config::kMixerFrequency, AUDIO_S16SYS, 2, chunk) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

engine::AudioOutput::Device SdlAudio::device() const {
  if (!opened_) return Device::kOpening;
  return driver_ == "device" ? Device::kOpen : Device::kAbsent;
}

SdlAudio::~SdlAudio() {
  if (driver_ == "none") return;
  mixer_->HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) mixer_->FreeChunk(chunk.chunk);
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

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  if (!clip->hasSamples() || clip->sampleRate() <= 0) return nullptr;
  // The clip's mono 16-bit samples in the mixer's own format and rate.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate(), format_, Uint8(output_channels_), frequency_) < 0)
    return nullptr;
  const auto& samples = clip->samples();
  Chunk chunk{clip, std::vector<unsigned char>(samples.size() * sizeof(std::int16_t) * std::size_t(std::max(1, cvt.len_mult))), nullptr};
  std::memcpy(chunk.data.data(), samples.data(), samples.size() * sizeof(std::int16_t));
  cvt.buf = chunk.data.data();
  cvt.len = int(samples.size() * sizeof(std::int16_t));
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  const int length = cvt.needed ? cvt.len_cvt : cvt.len;
  chunk.data.resize(std::size_t(length));
  chunk.chunk = mixer_->QuickLoad_RAW(chunk.data.data(), Uint32(length));
  if (!chunk.chunk) return nullptr;
  return chunks_.emplace(clip.get(), std::move(chunk)).first->second.chunk;
}

void SdlAudio::Play(SourceId source, std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) {
  if (!opened_) {
    if (loop && clip) waiting_loops_[source] = {std::move(clip), volume};
    else waiting_loops_.erase(source);
    return;
  }
  Start(source, clip, volume, loop);
}

void SdlAudio::Start(SourceId source, const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loop) {
  if (driver_ == "none" || !clip) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  const int channel = Channel(source);
  if (channel < 0) return;
  mixer_->HaltChannel(channel);
  if (!chunk) return;
  mixer_->Volume(channel, MixVolume(volume));
  mixer_->PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(SourceId source) {
  waiting_loops_.erase(source);
  if (const int channel = ChannelOf(source); channel >= 0) mixer_->HaltChannel(channel);
}

void SdlAudio::SetVolume(SourceId source, float volume) {
  if (auto it = waiting_loops_.find(source); it != waiting_loops_.end()) it->second.volume = volume;
  if (const int channel = ChannelOf(source); channel >= 0) mixer_->Volume(channel, MixVolume(volume));
}

void SdlAudio::Release(SourceId source) {
  waiting_loops_.erase(source);
  auto it = channel_of_.find(source);
  if (it == channel_of_.end()) return;
  mixer_->HaltChannel(it->second);
  free_channels_.push_back(it->second);
  channel_of_.erase(it);
}

}  // namespace sdl
