// The offline copy of the game. Each build names its own cache, so a new
// build replaces the old files as a whole; until it is installed, the old
// one keeps serving.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'crossword-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(
        keys.filter((k) => k.startsWith('crossword-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's own address, with or without a query, is the cached page.
  const url = new URL(request.url);
  const key = request.mode === 'navigate' ? new URL('./', self.location).href : url.origin + url.pathname;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(key))
      .then((hit) => hit || fetch(request)));
});
