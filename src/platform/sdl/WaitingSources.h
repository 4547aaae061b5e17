#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <utility>

#include "platform/playback/AudioClip.h"
#include "platform/playback/AudioOutput.h"

namespace sdl {

// What a window's audio keeps of the sources it cannot start yet: loops
// played before the output opened, and sources whose clip is still being
// made aside, with that work (`Made`: what it gives back for a clip). The
// desktop's mixer and the page's Web Audio keep them alike.
template <class Made>
class WaitingSources {
 public:
  using Clip = std::shared_ptr<const playback::AudioClip>;
  using SourceId = playback::AudioOutput::SourceId;
  struct Waiting {
    Clip clip;
    float volume;
    bool loop;
  };

  bool Waits(SourceId source) const { return waiting_.count(source) != 0; }
  void Wait(SourceId source, Clip clip, float volume, bool loop) {
    waiting_[source] = {std::move(clip), volume, loop};
  }
  void Forget(SourceId source) { waiting_.erase(source); }
  void ForgetAll() { waiting_.clear(); }
  void SetVolume(SourceId source, float volume) {
    if (auto it = waiting_.find(source); it != waiting_.end()) it->second.volume = volume;
  }
  // Every waiting source, none left waiting: the caller starts them again,
  // and one whose clip must first be made waits anew.
  std::map<SourceId, Waiting> TakeAll() { return std::exchange(waiting_, {}); }

  // Starts the work that makes `clip` (`start()` gives its future) unless
  // it is being made already.
  template <class Start>
  void Make(const Clip& clip, Start start) {
    if (!making_.count(clip.get())) making_.emplace(clip.get(), Making{clip, start()});
  }
  // Hands each clip made since the last call to `made(clip, result)`, then
  // gives back the waiting sources whose clips are no longer being made.
  // While nothing is being made nothing is given back: what waits then is
  // waiting for the output to open.
  template <class Done>
  std::map<SourceId, Waiting> TakeReady(Done made) {
    if (making_.empty()) return {};
    for (auto it = making_.begin(); it != making_.end();) {
      if (it->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ++it;
        continue;
      }
      made(it->second.clip, it->second.result.get());
      it = making_.erase(it);
    }
    std::map<SourceId, Waiting> ready;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      if (making_.count(it->second.clip.get())) {
        ++it;
      } else {
        ready.insert(*it);
        it = waiting_.erase(it);
      }
    }
    return ready;
  }
  // Drops the work in hand, waiting for it where it runs on a thread.
  void StopMaking() { making_.clear(); }

 private:
  struct Making {
    Clip clip;
    std::future<Made> result;
  };
  std::map<SourceId, Waiting> waiting_;
  std::map<const playback::AudioClip*, Making> making_;
};

}  // namespace sdl
