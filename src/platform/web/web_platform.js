// The page side of the browser platform (an Emscripten JS library): the key
// presses of the page (and of its on-screen keys, Module.pressKey) in the
// program's key codes, the canvas (the changed rectangles of each new picture,
// then Module.onShow with where they lie), the printed text (Module.onText), the
// events no text names (Module.onAnnounce), the lesson's clock
// (Module.onClock), the keys the screen takes (Module.onKeys), the lesson's
// language for the page's own texts (Module.onLanguage), the time of
// day, and the timer that runs the program's next frame when it is due or a
// key comes, the page free in between.
//
// A key press travels to the program as one number (WebKeys.h says which):
// for the keys named in the program's key table (given at the start: Enter,
// Esc, the arrows and the other extended keys, the classroom controls' keys)
// the number the table gives, for a key of one character its Unicode code
// point, else 0, a press that gives no character (Shift, Ctrl, Alt ...).

mergeInto(LibraryManager.library, {
  $MishenWeb: {
    keys: [],
    listener: null,
    context: null,
    // The next frame's timer, while one waits; a key runs the frame at once.
    timer: 0,
    waiting: false,
    rects: [],
    // The program's key table (pageKeyTable in WebKeys.cpp): key names and
    // the codes to send for them, given at the start.
    named: {},
    // The same keys' codes with Shift held, where they differ.
    shifted: {},
    classroom: {},
    // The keys the program acts on, and Space, which would scroll the page:
    // the browser does nothing else with them while the program runs (F3 is
    // not its find, F6 not its address bar).
    taken: { 'Enter': 1, 'Escape': 1, 'Esc': 1, 'ArrowUp': 1, 'ArrowDown': 1, 'ArrowLeft': 1, 'ArrowRight': 1,
             'Up': 1, 'Down': 1, 'Left': 1, 'Right': 1, ' ': 1, 'F3': 1, 'F6': 1 },
    queueLimit: 256,

    has: function(table, key) {
      return Object.prototype.hasOwnProperty.call(table, key);
    },

    // Whether the press is one of the classroom controls: their keys alone.
    isClassroom: function(event) {
      return MishenWeb.has(MishenWeb.classroom, event.key) && !event.ctrlKey && !event.altKey && !event.metaKey;
    },

    code: function(event) {
      var key = event.key;
      if (MishenWeb.isClassroom(event)) return MishenWeb.classroom[key];
      if (event.shiftKey && MishenWeb.has(MishenWeb.shifted, key)) return MishenWeb.shifted[key];
      if (MishenWeb.has(MishenWeb.named, key)) return MishenWeb.named[key];
      // One character, typed without Ctrl or Alt alone (Ctrl with Alt is AltGr).
      var chars = Array.from(key);
      if (chars.length === 1 && event.ctrlKey === event.altKey && !event.metaKey) {
        return chars[0].codePointAt(0);
      }
      return 0;
    },

    onKey: function(event) {
      if (event.isComposing) return;
      // A held Space would pause and resume over and over: a control acts once per press.
      if (!(event.repeat && MishenWeb.isClassroom(event))) MishenWeb.take(MishenWeb.code(event));
      if (MishenWeb.has(MishenWeb.taken, event.key) && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
      }
    },

    // Queues a key press's code and has the program's next frame run now.
    take: function(code) {
      if (MishenWeb.keys.length < MishenWeb.queueLimit) MishenWeb.keys.push(code);
      // The frame runs in a task of its own, not inside the key handler.
      if (MishenWeb.waiting) MishenWeb.schedule(0);
    },

    schedule: function(ms) {
      clearTimeout(MishenWeb.timer);
      MishenWeb.timer = 0;
      MishenWeb.waiting = true;
      if (ms >= 0) MishenWeb.timer = setTimeout(MishenWeb.frame, ms);
    },

    frame: function() {
      MishenWeb.waiting = false;
      MishenWeb.timer = 0;
      Module['_mishen_web_frame']();
    }
  },

  mishen_web_start__deps: ['$MishenWeb'],
  mishen_web_start: function(keyTable, firstRepeat, repeatsPerSecond) {
    var canvas = Module['canvas'];
    // Desynchronized: the browser hands the canvas to its compositor as it is,
    // to be scaled there, rather than painting it into the page again at the
    // size shown after every change (which costs more the larger it is shown).
    MishenWeb.context = canvas.getContext('2d', { alpha: false, desynchronized: true });
    var table = JSON.parse(UTF8ToString(keyTable));
    MishenWeb.named = table['named'];
    MishenWeb.shifted = table['shifted'];
    MishenWeb.classroom = table['classroom'];
    // How the page's held on-screen keys repeat, as the desktop's do.
    Module['screenKeyRepeat'] = { 'firstDelay': firstRepeat, 'perSecond': repeatsPerSecond };
    MishenWeb.keys = [];
    MishenWeb.listener = MishenWeb.onKey;
    window.addEventListener('keydown', MishenWeb.listener, true);
    // The page's on-screen keys: the key named as a keydown event names it.
    Module['pressKey'] = function(key) {
      if (MishenWeb.listener) MishenWeb.take(MishenWeb.code({ key: key, ctrlKey: false, altKey: false, metaKey: false }));
    };
  },

  mishen_web_stop__deps: ['$MishenWeb'],
  mishen_web_stop: function(status) {
    clearTimeout(MishenWeb.timer);
    MishenWeb.waiting = false;
    if (MishenWeb.listener) window.removeEventListener('keydown', MishenWeb.listener, true);
    MishenWeb.listener = null;
    MishenWeb.keys = [];
    if (Module['onProgramEnd']) Module['onProgramEnd'](status);
  },

  mishen_web_next_key__deps: ['$MishenWeb'],
  mishen_web_next_key: function() {
    return MishenWeb.keys.length ? MishenWeb.keys.shift() : -1;
  },

  mishen_web_keys_waiting__deps: ['$MishenWeb'],
  mishen_web_keys_waiting: function() {
    return MishenWeb.keys.length;
  },

  // The program's next frame after ms milliseconds, or when a key comes
  // (at once if one does sooner); -1: only when a key comes.
  mishen_web_schedule__deps: ['$MishenWeb'],
  mishen_web_schedule: function(ms) {
    MishenWeb.schedule(ms);
  },

  // A changed rectangle of a new picture onto the canvas at its place: the
  // given columns of whole RGBA rows. The page hears of them all together
  // (mishen_web_shown).
  mishen_web_put__deps: ['$MishenWeb'],
  mishen_web_put: function(pixels, firstRow, rows, firstColumn, columns) {
    var width = MishenWeb.context.canvas.width;
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * rows * 4);
    MishenWeb.context.putImageData(new ImageData(bytes, width, rows), 0, firstRow, firstColumn, 0, columns, rows);
    MishenWeb.rects.push([firstColumn, firstRow, columns, rows]);
  },

  // The page told which rectangles the new picture changed: [x, y, width,
  // height] each.
  mishen_web_shown__deps: ['$MishenWeb'],
  mishen_web_shown: function() {
    var rects = MishenWeb.rects;
    MishenWeb.rects = [];
    if (Module['onShow']) Module['onShow'](rects);
  },

  mishen_web_text: function(text) {
    if (Module['onText']) Module['onText'](UTF8ToString(text));
  },

  mishen_web_announce: function(text) {
    if (Module['onAnnounce']) Module['onAnnounce'](UTF8ToString(text));
  },

  // The keys the screen now shown takes: "common", "problemData" (the data
  // screen: digits, the comma and Backspace) or "problemWorld" (the problem's
  // scale, which also takes V0's steps).
  mishen_web_keys_offered: function(keySet) {
    if (Module['onKeys']) Module['onKeys'](UTF8ToString(keySet));
  },

  mishen_web_clock: function(paused, speed, status, plate) {
    if (Module['onClock']) Module['onClock'](paused !== 0, speed, UTF8ToString(status), UTF8ToString(plate));
  },

  // The state plate (RGBA, width x height; none when width is 0) for the page
  // to show beside or over the picture.
  mishen_web_plate: function(pixels, width, height) {
    if (!Module['onPlate']) return;
    if (width <= 0) {
      Module['onPlate'](null);
      return;
    }
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module['onPlate'](new ImageData(new Uint8ClampedArray(bytes), width, height));
  },

  // The key help's lines (separated by line breaks) for the page's F1.
  mishen_web_help: function(lines) {
    if (Module['onHelp']) Module['onHelp'](UTF8ToString(lines).replace(/\n$/, '').split('\n'));
  },

  // The query part of the page's address ("?scale=integer") into buffer, cut
  // to size bytes with its end; the bytes it takes whole, with its end.
  mishen_web_page_query: function(buffer, size) {
    var query = window.location.search || '';
    if (size > 0) stringToUTF8(query, buffer, size);
    return lengthBytesUTF8(query) + 1;
  },

  // The browser's language ("uk-UA"), which the lesson takes when the address names none.
  mishen_web_browser_language: function(buffer, size) {
    var language = navigator.language || '';
    if (size > 0) stringToUTF8(language, buffer, size);
    return lengthBytesUTF8(language) + 1;
  },

  // The options the program read from the page's address, for the page.
  mishen_web_page_options: function(wholeFactorsOnly) {
    if (Module['onOptions']) Module['onOptions']({ wholeFactorsOnly: wholeFactorsOnly !== 0 });
  },

  // The lesson's language ("en"), at the start and after F6: the page shows
  // its own texts in it.
  mishen_web_language: function(code) {
    if (Module['onLanguage']) Module['onLanguage'](UTF8ToString(code));
  },

  mishen_web_time_of_day: function() {
    var date = new Date();
    return date.getHours() * 3600 + date.getMinutes() * 60 + date.getSeconds() +
           date.getMilliseconds() / 1000;
  }
});
