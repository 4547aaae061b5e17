#include "platform/sdl/web/PageAudio.h"

#include <emscripten.h>

#include <cstdint>
#include <optional>

#include "platform/engine/Background.h"
#include "platform/engine/Log.h"
#include "platform/playback/AudioClip.h"
#include "platform/sdl/SdlConfig.h"

namespace sdl {
namespace {

// The page's side, kept in Module.fivecardAudio: the context, the buffers
// by number (0 is none), each source's gain and playing node, and how many
// times each clip has been started (for the page's tests to read).
//
// Settle keeps the context running exactly while something is heard: a node
// playing through a gain above zero, on a page that is shown. When nothing
// has been heard for a while it suspends the context; the short wait keeps a
// run of taps and their sounds from suspending and resuming it at each one.
// A page put away (another tab, another app, the phone locked) is silent at
// once, and its music goes on from where it was when the page is back.
EM_JS(int, OpenContext, (int rest_ms), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  var audio = { buffers: [null], sources: {}, started: {}, rest: null, unlocked: false };
  // The page made one while the game was fetched (page.js), else it is
  // made here.
  try {
    audio.context = Module.fivecardEarlyAudio || new Context({ latencyHint: "playback" });
  } catch (e) {
    return 0;
  }
  delete Module.fivecardEarlyAudio;
  // A change the browser refuses (no gesture yet, or the system holds the
  // sound) is tried again at the next sound or gesture.
  function quietly(done) {
    if (done && done.catch) done.catch(function () {});
  }
  audio.resume = function () {
    var context = audio.context;
    if (context.state !== "running" && context.state !== "closed") quietly(context.resume());
  };
  audio.settle = function () {
    var context = audio.context;
    var hidden = document.visibilityState === "hidden";
    var heard = false;
    for (var id in audio.sources) {
      var source = audio.sources[id];
      if (source.node && source.gain.gain.value > 0) heard = true;
    }
    if (hidden || heard) {
      if (audio.rest !== null) clearTimeout(audio.rest);
      audio.rest = null;
    }
    if (hidden) {
      if (context.state === "running") quietly(context.suspend());
    } else if (heard) {
      if (audio.unlocked) audio.resume();
    } else if (audio.rest === null && context.state === "running") {
      audio.rest = setTimeout(function () {
        audio.rest = null;
        if (context.state === "running") quietly(context.suspend());
      }, rest_ms);
    }
  };
  // A gesture lets the page start its audio: resumed within it, as the
  // strictest browsers ask, and suspended again later if nothing is heard.
  audio.gesture = function () {
    audio.unlocked = true;
    audio.resume();
  };
  audio.context.onstatechange = audio.settle;
  audio.gestures = ["pointerdown", "touchend", "keydown"];
  audio.gestures.forEach(function (type) { window.addEventListener(type, audio.gesture, { capture: true }); });
  document.addEventListener("visibilitychange", audio.settle);
  audio.source = function (id) {
    var source = audio.sources[id];
    if (!source) {
      source = audio.sources[id] = { gain: audio.context.createGain(), node: null };
      source.gain.connect(audio.context.destination);
    }
    return source;
  };
  audio.halt = function (source) {
    var node = source.node;
    if (!node) return;
    source.node = null;
    node.stop();
    node.disconnect();
  };
  Module.fivecardAudio = audio;
  return 1;
});

EM_JS(void, CloseContext, (), {
  var audio = Module.fivecardAudio;
  if (!audio) return;
  audio.gestures.forEach(function (type) { window.removeEventListener(type, audio.gesture, { capture: true }); });
  document.removeEventListener("visibilitychange", audio.settle);
  if (audio.rest !== null) clearTimeout(audio.rest);
  audio.context.onstatechange = null;
  audio.context.close();
  delete Module.fivecardAudio;
});

// The clip's mono 16-bit samples as a buffer at their own rate (the browser
// resamples as it plays); its number, or 0 when the browser cannot make it.
EM_JS(int, HandOver, (const std::int16_t* samples, int count, int rate, const char* name), {
  var audio = Module.fivecardAudio;
  if (!audio) return 0;
  var buffer;
  try {
    buffer = audio.context.createBuffer(1, count, rate);
  } catch (e) {
    return 0;
  }
  var data = buffer.getChannelData(0);
  var from = samples >> 1;
  for (var i = 0; i < count; i++) data[i] = HEAP16[from + i] / 32768;
  audio.buffers.push({ buffer: buffer, name: UTF8ToString(name) });
  return audio.buffers.length - 1;
});

EM_JS(void, StartSource, (double id, int buffer, double volume, int loop), {
  var audio = Module.fivecardAudio;
  var source = audio.source(id);
  audio.halt(source);
  var made = audio.buffers[buffer];
  var node = audio.context.createBufferSource();
  node.buffer = made.buffer;
  node.loop = loop !== 0;
  node.connect(source.gain);
  node.onended = function () {
    if (source.node !== node) return;
    source.node = null;
    audio.settle();
  };
  source.gain.gain.value = volume;
  source.node = node;
  node.start();
  audio.started[made.name] = (audio.started[made.name] || 0) + 1;
  audio.settle();
});

EM_JS(void, StopSource, (double id), {
  var audio = Module.fivecardAudio;
  var source = audio.sources[id];
  if (!source) return;
  audio.halt(source);
  audio.settle();
});

EM_JS(void, SetSourceVolume, (double id, double volume), {
  var audio = Module.fivecardAudio;
  var source = audio.sources[id];
  if (!source) return;
  source.gain.gain.value = volume;
  audio.settle();
});

EM_JS(void, ReleaseSource, (double id), {
  var audio = Module.fivecardAudio;
  var source = audio.sources[id];
  if (!source) return;
  audio.halt(source);
  source.gain.disconnect();
  delete audio.sources[id];
  audio.settle();
});

int HandOverClip(const playback::AudioClip& clip) {
  const auto& samples = clip.samples();
  return HandOver(samples.data(), int(samples.size()), clip.sampleRate(), clip.name().c_str());
}

}  // namespace

PageAudio::~PageAudio() {
  if (available_) CloseContext();
}

void PageAudio::Open() {
  if (opened_) return;
  opened_ = true;
  available_ = OpenContext(config::kPageAudioRestMs) != 0;
  if (!available_) {
    engine::LogLine("no sound: the browser has no Web Audio");
    waiting_.ForgetAll();
    return;
  }
  for (const auto& [source, w] : waiting_.TakeAll()) Start(source, w.clip, w.volume, w.loop);
}

playback::AudioOutput::Device PageAudio::device() const {
  if (!opened_) return Device::kOpening;
  return available_ ? Device::kOpen : Device::kAbsent;
}

int PageAudio::Keep(const Clip& clip, int handle) {
  if (!handle) engine::LogLine("cannot play the sound " + clip->name());
  buffers_.emplace(clip.get(), Buffer{clip, handle});
  return handle;
}

int PageAudio::BufferFor(const Clip& clip, bool* pending) {
  *pending = false;
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.handle;
  if (!clip->hasSamples() || clip->sampleRate() <= 0) return 0;
  if (clip->length() < config::kConvertAsideSeconds) return Keep(clip, HandOverClip(*clip));
  // A piece of music is made the first time it is to be heard, which takes
  // longer than a frame: aside, a little in each piece of the work, and the
  // source waits for it.
  *pending = true;
  waiting_.Make(clip, [&clip] {
    return engine::Background::RunInPieces([clip, made = false]() mutable -> std::optional<int> {
      // Handed over in a piece of its own: both take some milliseconds.
      if (made) return HandOverClip(*clip);
      made = clip->MakeSome();
      return std::nullopt;
    });
  });
  return 0;
}

void PageAudio::Update() {
  const auto ready = waiting_.TakeReady([this](const Clip& clip, int handle) { Keep(clip, handle); });
  for (const auto& [source, w] : ready) Start(source, w.clip, w.volume, w.loop);
}

void PageAudio::Play(SourceId source, std::shared_ptr<const playback::AudioClip> clip, float volume, bool loop) {
  if (!opened_) {
    if (loop && clip) waiting_.Wait(source, std::move(clip), volume, loop);
    else waiting_.Forget(source);
    return;
  }
  Start(source, clip, volume, loop);
}

void PageAudio::Start(SourceId source, const Clip& clip, float volume, bool loop) {
  waiting_.Forget(source);
  if (!available_ || !clip) return;
  StopSource(double(source));
  bool pending = false;
  const int buffer = BufferFor(clip, &pending);
  if (pending) waiting_.Wait(source, clip, volume, loop);
  if (buffer) StartSource(double(source), buffer, volume, loop ? 1 : 0);
}

void PageAudio::Stop(SourceId source) {
  waiting_.Forget(source);
  if (available_) StopSource(double(source));
}

void PageAudio::SetVolume(SourceId source, float volume) {
  waiting_.SetVolume(source, volume);
  if (available_) SetSourceVolume(double(source), volume);
}

void PageAudio::Release(SourceId source) {
  waiting_.Forget(source);
  if (available_) ReleaseSource(double(source));
}

}  // namespace sdl
