// Keeps the whole site after the first visit, so that the game opens with
// no network. Every file is taken from the cache first; the cache is named
// after the build, and a new build's worker fills its own and drops the old.
'use strict';
var CACHE = 'fivecard-@VERSION@';
var FILES = ['./', 'index.html', 'page.js', 'fivecard.js', 'fivecard.wasm', 'fivecard.data',
             'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.startsWith('fivecard-') && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  // The address with its query (?automation=1) is the same page.
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (found) {
      return found || fetch(event.request);
    });
  }));
});
