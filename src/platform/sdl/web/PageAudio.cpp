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

// The page's side, kept in Module.fivecardAudio: two contexts, the buffers
// by number (0 is none), each source's gain and playing node, and how many
// times each clip has been started (for the page's tests to read).
//
// A context's latency is fixed when it is made, and the shorter it is the
// more often the browser's audio wakes: the cues, which answer a tap, play
// on a context of short blocks, and the music, heard for minutes and never
// in answer to anything, on one of long blocks (page.js makes both). On a
// still screen with the music on only the second runs.
//
// Settle keeps each context running exactly while something is heard on it:
// a node playing through a gain above zero, on a page that is shown. When
// nothing has been heard on it for a while it suspends the context; the
// short wait keeps a run of taps and their sounds from suspending and
// resuming it at each one. A page put away (another tab, another app, the
// phone locked) is silent at once, and its music goes on from where it was
// when the page is back.
EM_JS(int, OpenContexts, (int rest_ms), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  var audio = { buffers: [null], sources: {}, started: {}, unlocked: false };
  // The page made them while the game was fetched (page.js), else they are
  // made here.
  try {
    var early = Module.fivecardEarlyAudio || [];
    audio.contexts = Module.fivecardAudioOptions.map(function (options, i) {
      return { context: early[i] || new Context(options), rest: null };
    });
  } catch (e) {
    return 0;
  }
  delete Module.fivecardEarlyAudio;
  audio.cues = audio.contexts[0];
  audio.music = audio.contexts[1];
  // A change the browser refuses (no gesture yet, or the system holds the
  // sound) is tried again at the next sound or gesture.
  function quietly(done) {
    if (done && done.catch) done.catch(function () {});
  }
  function resume(kept) {
    var context = kept.context;
    if (context.state !== "running" && context.state !== "closed") quietly(context.resume());
  }
  function settleOne(kept, hidden) {
    var context = kept.context;
    var heard = false;
    for (var id in audio.sources) {
      var source = audio.sources[id];
      if (source.kept === kept && source.node && source.gain.gain.value > 0) heard = true;
    }
    if (hidden || heard) {
      if (kept.rest !== null) clearTimeout(kept.rest);
      kept.rest = null;
    }
    if (hidden) {
      if (context.state === "running") quietly(context.suspend());
    } else if (heard) {
      if (audio.unlocked) resume(kept);
    } else if (kept.rest === null && context.state === "running") {
      kept.rest = setTimeout(function () {
        kept.rest = null;
        if (context.state === "running") quietly(context.suspend());
      }, rest_ms);
    }
  }
  audio.settle = function () {
    var hidden = document.visibilityState === "hidden";
    audio.contexts.forEach(function (kept) { settleOne(kept, hidden); });
  };
  // A gesture lets the page start its audio: both contexts resumed within
  // it, as the strictest browsers ask of each, and suspended again later if
  // nothing is heard on them.
  audio.gesture = function () {
    audio.unlocked = true;
    audio.contexts.forEach(resume);
  };
  audio.contexts.forEach(function (kept) { kept.context.onstatechange = audio.settle; });
  audio.gestures = ["pointerdown", "touchend", "keydown"];
  audio.gestures.forEach(function (type) { window.addEventListener(type, audio.gesture, { capture: true }); });
  document.addEventListener("visibilitychange", audio.settle);
  // A source plays on the context of what it plays: one that turns from
  // music to cues or back gets a gain on the other context.
  audio.source = function (id, music) {
    var kept = music ? audio.music : audio.cues;
    var source = audio.sources[id];
    if (source && source.kept !== kept) {
      audio.halt(source);
      source.gain.disconnect();
      source = null;
    }
    if (!source) {
      source = audio.sources[id] = { kept: kept, gain: kept.context.createGain(), node: null };
      source.gain.connect(kept.context.destination);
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

EM_JS(void, CloseContexts, (), {
  var audio = Module.fivecardAudio;
  if (!audio) return;
  audio.gestures.forEach(function (type) { window.removeEventListener(type, audio.gesture, { capture: true }); });
  document.removeEventListener("visibilitychange", audio.settle);
  audio.contexts.forEach(function (kept) {
    if (kept.rest !== null) clearTimeout(kept.rest);
    kept.context.onstatechange = null;
    kept.context.close();
  });
  delete Module.fivecardAudio;
});

// The clip's mono 16-bit samples as a buffer at their own rate (the browser
// resamples as it plays); its number, or 0 when the browser cannot make it.
EM_JS(int, HandOver, (const std::int16_t* samples, int count, int rate, const char* name), {
  var audio = Module.fivecardAudio;
  if (!audio) return 0;
  var buffer;
  try {
    // A buffer plays on either context.
    buffer = audio.cues.context.createBuffer(1, count, rate);
  } catch (e) {
    return 0;
  }
  var data = buffer.getChannelData(0);
  var from = samples >> 1;
  for (var i = 0; i < count; i++) data[i] = HEAP16[from + i] / 32768;
  audio.buffers.push({ buffer: buffer, name: UTF8ToString(name) });
  return audio.buffers.length - 1;
});

EM_JS(void, StartSource, (double id, int buffer, double volume, int loop, int music), {
  var audio = Module.fivecardAudio;
  var source = audio.source(id, music !== 0);
  audio.halt(source);
  var made = audio.buffers[buffer];
  var node = source.kept.context.createBufferSource();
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

// A piece of music, as against a cue: so long that it is made aside of the
// frames, and heard on the context of long blocks.
bool IsMusic(const playback::AudioClip& clip) { return clip.length() >= config::kConvertAsideSeconds; }

int HandOverClip(const playback::AudioClip& clip) {
  const auto& samples = clip.samples();
  return HandOver(samples.data(), int(samples.size()), clip.sampleRate(), clip.name().c_str());
}

}  // namespace

PageAudio::~PageAudio() {
  if (available_) CloseContexts();
}

void PageAudio::Open() {
  if (opened_) return;
  opened_ = true;
  available_ = OpenContexts(config::kPageAudioRestMs) != 0;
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
  if (!IsMusic(*clip)) return Keep(clip, HandOverClip(*clip));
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
  if (buffer) StartSource(double(source), buffer, volume, loop ? 1 : 0, IsMusic(*clip) ? 1 : 0);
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
