#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/Background.h"
#include "platform/engine/Engine.h"
#include "platform/playback/AudioClip.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/SdlConfig.h"

namespace sdl {
namespace {

int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A clip's mono 16-bit samples put into the mixer's own format and rate, a
// block at a time (converting in one go needs a buffer sixteen times the
// clip's size, some seventeen megabytes for a piece of music), and some
// blocks in each Step, so that where the work waits between frames no frame
// waits for all of it. Empty when they cannot be converted.
class Conversion {
 public:
  Conversion(const playback::AudioClip& clip, Uint16 format, int channels, int frequency)
      : samples_(clip.samples()),
        stream_(SDL_NewAudioStream(AUDIO_S16SYS, 1, clip.sampleRate(), format, Uint8(channels), frequency)) {
    const double frames = double(samples_.size()) * frequency / clip.sampleRate();
    out_.reserve(std::size_t(frames + 64) * std::size_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8));
  }
  ~Conversion() {
    if (stream_) SDL_FreeAudioStream(stream_);
  }
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;

  // Some more blocks; the whole once the last is in.
  std::optional<std::vector<unsigned char>> Step() {
    if (!stream_) return std::vector<unsigned char>();
    bool fine = true;
    for (int n = 0; fine && n < kBlocksAtOnce && next_ < samples_.size(); ++n, next_ += kSamplesAtOnce) {
      const std::size_t count = std::min(kSamplesAtOnce, samples_.size() - next_);
      fine = SDL_AudioStreamPut(stream_, samples_.data() + next_, int(count * sizeof(std::int16_t))) == 0 && Drain();
    }
    if (fine && next_ < samples_.size()) return std::nullopt;
    fine = fine && SDL_AudioStreamFlush(stream_) == 0 && Drain();
    if (!fine) return std::vector<unsigned char>();
    return std::move(out_);
  }

 private:
  static constexpr std::size_t kSamplesAtOnce = 4096;
  // Some 2 ms in a browser.
  static constexpr int kBlocksAtOnce = 4;

  bool Drain() {
    unsigned char block[16384];
    int got = 0;
    while ((got = SDL_AudioStreamGet(stream_, block, sizeof block)) > 0) out_.insert(out_.end(), block, block + got);
    return got == 0;
  }

  const std::vector<std::int16_t>& samples_;
  SDL_AudioStream* stream_;
  std::vector<unsigned char> out_;
  std::size_t next_ = 0;
};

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
  if (OpenDevice(*opened.mixer, config::kMixerChunk)) {
    // SDL_AUDIODRIVER may have asked for the dummy driver itself.
    const char* driver = SDL_GetCurrentAudioDriver();
    opened.driver = driver && std::string(driver) == "dummy" ? "dummy" : "device";
  } else {
    // No sound card (a server, a container): the dummy driver plays into
    // nothing at the same pace, so the mixer behaves as with a device.
    opened.log.push_back(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (OpenDevice(*opened.mixer, config::kDummyChunk)) opened.driver = "dummy";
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
    waiting_.clear();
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
  const std::map<SourceId, Waiting> waited = std::move(waiting_);
  waiting_.clear();
  for (const auto& [source, w] : waited) Start(source, w.clip, w.volume, w.loop);
}

bool SdlAudio::OpenDevice(const MixerLibrary& mixer, int chunk) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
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
    waiting_.clear();
    Take(std::move(opened));
  }
  converting_.clear();  // waits for the workers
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
  Conversion conversion(clip, to.format, to.channels, to.frequency);
  for (;;)
    if (std::optional<std::vector<unsigned char>> out = conversion.Step()) return std::move(*out);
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
  // Making and resampling a piece of music takes a frame or two: it is done
  // aside, in pieces, and the source waits for it.
  *pending = true;
  if (!converting_.count(clip.get()))
    converting_.emplace(
        clip.get(),
        Converting{clip, engine::Background::RunInPieces(
                             [clip, to, conversion = std::shared_ptr<Conversion>()]() mutable
                             -> std::optional<std::vector<unsigned char>> {
                               if (!clip->MakeSome()) return std::nullopt;
                               if (!conversion)
                                 conversion = std::make_shared<Conversion>(*clip, to.format, to.channels, to.frequency);
                               return conversion->Step();
                             })});
  return nullptr;
}

void SdlAudio::Update() {
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    Take(opening_.get());
  if (converting_.empty()) return;
  for (auto it = converting_.begin(); it != converting_.end();) {
    if (it->second.data.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Load(it->second.clip, it->second.data.get());
    it = converting_.erase(it);
  }
  // Taken out first: a source whose clip is still being converted goes back.
  std::map<SourceId, Waiting> ready;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (converting_.count(it->second.clip.get())) {
      ++it;
    } else {
      ready.insert(*it);
      it = waiting_.erase(it);
    }
  }
  for (const auto& [source, w] : ready) Start(source, w.clip, w.volume, w.loop);
}

void SdlAudio::Play(SourceId source, std::shared_ptr<const playback::AudioClip> clip, float volume, bool loop) {
  if (!opened_) {
    if (loop && clip) waiting_[source] = {std::move(clip), volume, loop};
    else waiting_.erase(source);
    return;
  }
  Start(source, clip, volume, loop);
}

void SdlAudio::Start(SourceId source, const std::shared_ptr<const playback::AudioClip>& clip, float volume, bool loop) {
  waiting_.erase(source);
  if (driver_ == "none" || !clip) return;
  bool pending = false;
  Mix_Chunk* chunk = ChunkFor(clip, &pending);
  const int channel = Channel(source);
  if (channel < 0) return;
  mixer_->HaltChannel(channel);
  if (pending) waiting_[source] = {clip, volume, loop};
  if (!chunk) return;
  mixer_->Volume(channel, MixVolume(volume));
  mixer_->PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(SourceId source) {
  waiting_.erase(source);
  if (const int channel = ChannelOf(source); channel >= 0) mixer_->HaltChannel(channel);
}

void SdlAudio::SetVolume(SourceId source, float volume) {
  if (auto it = waiting_.find(source); it != waiting_.end()) it->second.volume = volume;
  if (const int channel = ChannelOf(source); channel >= 0) mixer_->Volume(channel, MixVolume(volume));
}

void SdlAudio::Release(SourceId source) {
  waiting_.erase(source);
  auto it = channel_of_.find(source);
  if (it == channel_of_.end()) return;
  mixer_->HaltChannel(it->second);
  free_channels_.push_back(it->second);
  channel_of_.erase(it);
}

}  // namespace sdl
