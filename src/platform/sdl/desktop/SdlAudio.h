#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/WaitingSources.h"
#include "platform/sdl/WindowAudio.h"

struct Mix_Chunk;

namespace sdl {

struct MixerLibrary;

// Sound through SDL_mixer: each sound source plays on a mixer channel of its
// own (the channels grow as sources ask), so pooled sources, the music and
// the clock overlap as they should. Without a sound device it falls back to
// SDL's dummy driver, and failing that stays silent; the game goes on the
// same either way, since playback time is kept by the sources themselves.
//
// The device is opened on a worker from Open(), which the window calls once
// its first frame is on the screen: finding (or failing to find) a sound
// server can take a tenth of a second, more than a frame. The first Update
// after it is open takes it; looping sounds started before (the music)
// begin then, short sounds started before are not heard. A long clip (a piece of
// music) is put into the mixer's format on a worker the first time it
// plays, and its source starts a frame or two later.
class SdlAudio final : public WindowAudio {
 public:
  SdlAudio() = default;
  void Open() override;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // kOpening until the device has been opened and taken; then kOpen with a
  // sound device, kAbsent with the dummy driver or none.
  Device device() const override;
  void Play(SourceId source, std::shared_ptr<const playback::AudioClip> clip, float volume, bool loop) override;
  // Takes the device once it is open, and starts the sources whose clips
  // have been converted meanwhile; once a frame.
  void Update() override;
  void Stop(SourceId source) override;
  void SetVolume(SourceId source, float volume) override;
  void Release(SourceId source) override;

  // "device", "dummy" or "none" (also before Open): what the sound goes to.
  const std::string& driver() const { return driver_; }
  int channelCount() const { return channels_; }
  // The channel a source plays on, or -1 when it has none yet.
  int ChannelOf(SourceId source) const;
  // Whether a source is still to start: played before Open, or its clip
  // still being converted.
  bool IsWaiting(SourceId source) const { return waiting_.Waits(source); }

 private:
  struct Chunk {
    std::shared_ptr<const playback::AudioClip> clip;  // kept so its address is not reused
    std::vector<unsigned char> data;
    Mix_Chunk* chunk = nullptr;
  };
  struct Format {
    unsigned short format;
    int channels;
    int frequency;
  };
  // What the worker found: the mixer, the driver and the output's format,
  // and what to log.
  struct Opened {
    const MixerLibrary* mixer = nullptr;
    std::string driver = "none";
    int frequency = 0;
    unsigned short format = 0;
    int output_channels = 0;
    std::vector<std::string> log;
  };
  static Opened OpenOnWorker();
  static bool OpenDevice(const MixerLibrary& mixer);
  void Take(Opened opened);
  void Start(SourceId source, const std::shared_ptr<const playback::AudioClip>& clip, float volume, bool loop);
  int Channel(SourceId source);
  // The clip's chunk; null when it has no sound or cannot be converted, and
  // while it is being converted aside (`pending`).
  Mix_Chunk* ChunkFor(const std::shared_ptr<const playback::AudioClip>& clip, bool* pending);
  // The clip's samples in the mixer's format; empty when they cannot be.
  static std::vector<unsigned char> Convert(const playback::AudioClip& clip, Format to);
  Mix_Chunk* Load(const std::shared_ptr<const playback::AudioClip>& clip, std::vector<unsigned char> data);

  bool opened_ = false;
  std::future<Opened> opening_;
  const MixerLibrary* mixer_ = nullptr;  // from Open, when it loads
  // Loops played before Open, and sources whose clips are being converted,
  // with the conversions.
  WaitingSources<std::vector<unsigned char>> waiting_;
  std::string driver_ = "none";
  int frequency_ = 0;
  unsigned short format_ = 0;
  int output_channels_ = 0;
  int channels_ = 0;
  std::map<SourceId, int> channel_of_;
  std::vector<int> free_channels_;
  std::map<const playback::AudioClip*, Chunk> chunks_;
};

}  // namespace sdl
