#pragma once

#include <map>
#include <memory>

#include "platform/sdl/WaitingSources.h"
#include "platform/sdl/WindowAudio.h"

namespace sdl {

// Sound through the browser's Web Audio. Each clip is handed over once, as
// an audio buffer of its samples, and each source plays it through a gain of
// its own, looping there when it loops: the browser mixes on its audio
// thread and the page's own code runs only when something starts, stops or
// changes volume. While nothing is heard (every source ended or silent) the
// browser's audio is suspended, so a still table with the music off costs
// nothing; it resumes as soon as a sound or the music is to be heard.
//
// Browsers hold the audio until the player's first gesture on the page: the
// first tap, click or key resumes it, and so does every later one, so that
// the sound it brings is not held up by the resuming. Before that, what is
// played runs silently and is heard from that first gesture on.
//
// Like the mixer, it opens once the first frame is shown (looping sounds
// played before wait for it, short ones are not heard), and a long clip (a
// piece of music) is made and handed over aside of the frames the first
// time it plays; its source starts a frame or two later.
class PageAudio final : public WindowAudio {
 public:
  PageAudio() = default;
  ~PageAudio() override;
  PageAudio(const PageAudio&) = delete;
  PageAudio& operator=(const PageAudio&) = delete;

  void Open() override;
  void Update() override;
  // kOpening until Open; then kOpen, or kAbsent in a browser without Web Audio.
  Device device() const override;
  void Play(SourceId source, std::shared_ptr<const playback::AudioClip> clip, float volume, bool loop) override;
  void Stop(SourceId source) override;
  void SetVolume(SourceId source, float volume) override;
  void Release(SourceId source) override;

 private:
  using Clip = std::shared_ptr<const playback::AudioClip>;
  // A clip handed to the browser: its buffer's number there, 0 when it
  // could not be made (kept, so that it is not tried again at every play).
  struct Buffer {
    Clip clip;  // kept so that its address is not reused
    int handle;
  };

  void Start(SourceId source, const Clip& clip, float volume, bool loop);
  // The clip's buffer; 0 when it has no sound, cannot be made, or is still
  // being made aside (`pending`).
  int BufferFor(const Clip& clip, bool* pending);
  int Keep(const Clip& clip, int handle);

  bool opened_ = false;
  bool available_ = false;  // the browser has Web Audio
  // Loops played before Open, and sources whose clips are being handed
  // over, with that work (its result: the buffer's number).
  WaitingSources<int> waiting_;
  std::map<const playback::AudioClip*, Buffer> buffers_;
};

}  // namespace sdl
