// The page as an installable application that works offline: its manifest
// (manifest.webmanifest) is named in the page's markup, and here its service
// worker (sw.js) is registered, which keeps every file of the page for the
// next load without a network. Only a page served over HTTP(S) has one: the
// static folder opened as a file, and the lesson inside a learning system
// (web/scorm.js has then given Module.learner), go without it, saying
// nothing. Loaded after web/scorm.js and before mishen.js.
(function () {
  'use strict';
  var served = window.location.protocol === 'https:' || window.location.protocol === 'http:';
  if (!served || !('serviceWorker' in navigator) || (window.Module && window.Module.learner)) return;
  // Once the page has loaded: the worker's own fetches of the page's files
  // never delay the lesson's first picture.
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function () {
      // The browser keeps none (storage refused): the page works online as before.
    });
  });
})();
