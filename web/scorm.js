// The lesson inside a learning system (a SCORM 1.2 package, make scorm): the
// page finds the system's API, window.API in a frame above it or in the
// window that opened it (as SCORM 1.2 runtimes expose it), and then
//   - gives the program the learner's id (cmi.core.student_id), whose
//     variant the lesson runs unless the launch address names a problem, and
//     the answers kept from the learner's last visit (cmi.suspend_data);
//   - says the lesson is under way (cmi.core.lesson_status «incomplete»)
//     until the self-check first marks the answers;
//   - after each marking reports the score, 20 for each right answer
//     (cmi.core.score.raw, 0 to 100), passed at 4 or 5 of 5 and failed
//     otherwise, and keeps the answers, and commits;
//   - when the page is left keeps the answers as they stand, the time spent,
//     commits and finishes (LMSFinish).
// Outside a learning system it does nothing. Loaded after the page's script
// and before mishen.js.
(function () {
  'use strict';
  var Module = window.Module;
  if (!Module) return;

  // The API in `start` or in one of the frames above it; null when there is
  // none or a frame of another site stands in the way.
  function apiFrom(start) {
    var win = start;
    try {
      for (var depth = 0; win && depth < 8; ++depth) {
        if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
        if (!win.parent || win.parent === win) break;
        win = win.parent;
      }
    } catch (e) {
      // Another site's frame: its properties cannot be read.
    }
    return null;
  }

  function findApi() {
    var api = apiFrom(window);
    if (api) return api;
    try {
      if (window.opener) api = apiFrom(window.opener);
      if (!api && window.top && window.top.opener) api = apiFrom(window.top.opener);
    } catch (e) {
      api = null;
    }
    return api;
  }

  var api = findApi();
  if (!api || String(api.LMSInitialize('')) !== 'true') return;

  var get = function (name) { return String(api.LMSGetValue(name) || ''); };
  var set = function (name, value) { api.LMSSetValue(name, String(value)); };

  Module.learner = { id: get('cmi.core.student_id'), kept: get('cmi.suspend_data') };
  var started = Date.now();
  var status = get('cmi.core.lesson_status');
  if (status === '' || status === 'not attempted') {
    set('cmi.core.lesson_status', 'incomplete');
    api.LMSCommit('');
  }

  // The program's answers: their score once marked, and the text that keeps them.
  var kept = Module.learner.kept;
  Module.onAnswers = function (answers) {
    var changed = false;
    if (answers.kept !== kept) {
      set('cmi.suspend_data', answers.kept);
      kept = answers.kept;
      changed = true;
    }
    if (answers.marked) {
      set('cmi.core.score.min', 0);
      set('cmi.core.score.max', 100);
      set('cmi.core.score.raw', 20 * answers.score);
      set('cmi.core.lesson_status', answers.score >= 4 ? 'passed' : 'failed');
      changed = true;
    }
    if (changed) api.LMSCommit('');
  };

  function two(n) { return (n < 10 ? '0' : '') + n; }

  // HH:MM:SS, as SCORM 1.2 writes a time span.
  function timeSpan(ms) {
    var seconds = Math.floor(ms / 1000);
    var hours = Math.min(9999, Math.floor(seconds / 3600));
    return two(hours) + ':' + two(Math.floor(seconds / 60) % 60) + ':' + two(seconds % 60);
  }

  var finished = false;
  function leave() {
    if (finished) return;
    finished = true;
    if (Module._mishen_page_answers) Module._mishen_page_answers();
    set('cmi.core.session_time', timeSpan(Date.now() - started));
    // The learner's answers are kept for the next visit.
    set('cmi.core.exit', 'suspend');
    api.LMSCommit('');
    api.LMSFinish('');
  }
  window.addEventListener('pagehide', leave);
  window.addEventListener('beforeunload', leave);
})();
