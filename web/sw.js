// The page's service worker: at its installation it stores every file of the
// page in a cache named after the build (@MISHEN_CACHE@) and, once active,
// removes the caches of earlier builds. A request for one of the page's own
// files goes to the network first, so that a new version served replaces the
// old one on the next load (its own sw.js then differs, and is installed in
// its turn); without a network the stored file answers. Made by the build
// from web/sw.js.
'use strict';

var cacheName = '@MISHEN_CACHE@';
// Every file of the page, and what it was built from (the build's digest of
// their contents, so that a rebuilt page is stored again): @MISHEN_DIGEST@
var pageFiles = [@MISHEN_PAGE_FILES@];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    return cache.addAll(pageFiles.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name !== cacheName && name.indexOf('mishen-') === 0;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own files by their path in the worker's folder ('' for the
// folder itself, which is index.html); null for any other request.
function pageFile(request) {
  if (request.method !== 'GET') return null;
  var url = new URL(request.url);
  var scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return null;
  var file = url.pathname.slice(scope.pathname.length) || 'index.html';
  return pageFiles.indexOf(file) >= 0 ? file : null;
}

self.addEventListener('fetch', function (event) {
  var file = pageFile(event.request);
  if (!file) return;
  event.respondWith(fetch(event.request).catch(function (failure) {
    // The page with any address (?variant=7) is the one index.html.
    return caches.open(cacheName).then(function (cache) {
      return cache.match(file);
    }).then(function (stored) {
      if (stored) return stored;
      throw failure;
    });
  }));
});
