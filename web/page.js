// The page around the game: what a phone's browser needs that the window
// does not (the back gesture, working offline), and with ?automation=1 the
// hook that tests drive it by. The game's sound asks for the first tap
// itself (PageAudio).
'use strict';

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: [],
  print: function (text) { console.log(text); },
  printErr: function (text) {
    // For bench/web.sh: when the menu's first picture was shown, in
    // milliseconds from the navigation.
    if (text === 'first frame presented') Module.fivecardFirstFrame = performance.now();
    console.warn(text);
  },
  // The game's main runs in the same task, right after this.
  onRuntimeInitialized: function () { Module.fivecardRunning = true; },
};

(function () {
  var automation = new URLSearchParams(location.search).get('automation') === '1';

  // The browser's back (a gesture, a button) is the game's back key: an
  // entry of our own is kept on the history, and going back from it is
  // taken as the key and the entry put back.
  history.replaceState({ fivecard: 'base' }, '');
  history.pushState({ fivecard: 'game' }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ fivecard: 'game' }, '');
    if (Module.fivecardRunning) Module._fivecard_back();
    wake();
  });

  // The game's loop stops asking for frames while nothing moves; any input
  // wakes it (SDL takes the event itself), and so does entering or leaving
  // full screen, which shows or hides the game's full-screen button.
  function wake() {
    if (Module.fivecardRunning) Module._fivecard_wake();
  }
  ['pointerdown', 'pointermove', 'pointerup', 'touchstart', 'touchmove', 'touchend', 'keydown', 'keyup',
   'resize', 'focus', 'visibilitychange', 'fullscreenchange'].forEach(function (type) {
    window.addEventListener(type, wake, { capture: true, passive: true });
  });

  // Making the browser's audio contexts takes some 60 ms of the page's only
  // thread: made here, while the game is still being fetched, rather than by
  // the game's sound (PageAudio) once the menu is up, a stall of its frames.
  // The cues answer taps: blocks long enough for a card game rather than an
  // instrument. The music is never an answer: blocks of a fifth of a second
  // (about the longest a browser gives) wake the browser's audio thread a
  // few times a second instead of some forty.
  Module.fivecardAudioOptions = [{ latencyHint: 'playback' }, { latencyHint: 0.2 }];
  var AudioContextType = window.AudioContext || window.webkitAudioContext;
  if (AudioContextType) {
    try {
      Module.fivecardEarlyAudio = Module.fivecardAudioOptions.map(function (options) {
        return new AudioContextType(options);
      });
    } catch (e) {
      // The game's sound tries again, or plays on silently.
    }
  }

  if (automation) {
    // The headless runner's commands on the running page (see
    // docs/automation.md). Before the game runs every command says so.
    var call = function (name, text) {
      if (!Module.fivecardRunning) return 'error: the game is not running yet';
      return Module.ccall(name, 'string', ['string'], [text]);
    };
    window.fivecard = {
      // What the command prints: the dump as JSON text, "" for a command
      // that prints nothing, or its error line. `wait SECONDS` waits in the
      // page's own time and gives a promise.
      command: function (line) {
        var words = String(line).trim().split(/\s+/);
        if (words[0] === 'wait') {
          var seconds = Number(words[1]);
          if (words.length !== 2 || !(seconds >= 0 && seconds <= 3600)) return 'error: wait: usage: wait SECONDS';
          return new Promise(function (resolve) { setTimeout(function () { resolve(''); }, seconds * 1000); });
        }
        var answer = call('fivecard_command', String(line));
        wake();  // for the touch or key it gave
        return answer;
      },
      // Where the element is on the page, in CSS pixels.
      rect: function (name) {
        var text = call('fivecard_rect', String(name));
        if (text.startsWith('error:')) throw new Error(text);
        return JSON.parse(text);
      },
      // A promise that every save so far is in IndexedDB.
      saved: function () { return Module.fivecardSaved(); },
    };
  }

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () { navigator.serviceWorker.register('sw.js'); });
  }
})();
