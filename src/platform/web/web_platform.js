// The page side of the browser platform (an Emscripten JS library): the key
// presses of the page (and of its on-screen keys, Module.pressKey) in the
// program's key codes, the canvas (Module.onShow after each new picture), the
// printed text (Module.onText), the lesson's clock (Module.onClock), the time
// of day and the sleep that lets the page run while the program waits.
//
// A key press travels to the program as one number:
//   0                       a press that gives no character (Shift, Ctrl, Alt ...)
//   EXTENDED | scan code    an extended key: the characters 0 and the scan code
//   CLASSROOM | control     a classroom control (ClassroomControl's order):
//                           Space or Pause pauses, "-" slows, "+" or "=" speeds up
//   a Unicode code point    an ordinary key; the program turns it into code page 866

mergeInto(LibraryManager.library, {
  $MishenWeb: {
    EXTENDED: 0x1000000,
    CLASSROOM: 0x2000000,
    keys: [],
    listener: null,
    context: null,
    wake: null,
    // Keys that give the characters 0 and a scan code, as on the desktop.
    scanCodes: {
      'ArrowUp': 72, 'ArrowDown': 80, 'ArrowLeft': 75, 'ArrowRight': 77,
      'Home': 71, 'End': 79, 'PageUp': 73, 'PageDown': 81, 'Insert': 82, 'Delete': 83,
      'F1': 59, 'F2': 60, 'F3': 61, 'F4': 62, 'F5': 63, 'F6': 64, 'F7': 65, 'F8': 66,
      'F9': 67, 'F10': 68, 'F11': 133, 'F12': 134,
      'Up': 72, 'Down': 80, 'Left': 75, 'Right': 77  // older browsers' names
    },
    controls: { 'Enter': 13, 'Escape': 27, 'Esc': 27, 'Backspace': 8, 'Tab': 9 },
    // The classroom controls' keys (the keypad's minus and plus give the same
    // key names; Subtract and Add are older browsers' names for them).
    classroom: { ' ': 0, 'Spacebar': 0, 'Pause': 0, '-': 1, 'Subtract': 1, '+': 2, '=': 2, 'Add': 2 },
    // The keys the program acts on, and Space, which would scroll the page:
    // the browser does nothing else with them while the program runs.
    taken: { 'Enter': 1, 'Escape': 1, 'Esc': 1, 'ArrowUp': 1, 'ArrowDown': 1, 'Up': 1, 'Down': 1, ' ': 1 },
    queueLimit: 256,

    has: function(table, key) {
      return Object.prototype.hasOwnProperty.call(table, key);
    },

    code: function(event) {
      var key = event.key;
      if (MishenWeb.has(MishenWeb.classroom, key) && !event.ctrlKey && !event.altKey && !event.metaKey) {
        return MishenWeb.CLASSROOM | MishenWeb.classroom[key];
      }
      if (MishenWeb.has(MishenWeb.controls, key)) return MishenWeb.controls[key];
      if (MishenWeb.has(MishenWeb.scanCodes, key)) return MishenWeb.EXTENDED | MishenWeb.scanCodes[key];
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
      var code = MishenWeb.code(event);
      if (!(event.repeat && (code & MishenWeb.CLASSROOM))) MishenWeb.take(code);
      if (MishenWeb.has(MishenWeb.taken, event.key) && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
      }
    },

    // Queues a key press's code and wakes the program.
    take: function(code) {
      if (MishenWeb.keys.length < MishenWeb.queueLimit) MishenWeb.keys.push(code);
      if (MishenWeb.wake) {
        var wake = MishenWeb.wake;
        MishenWeb.wake = null;
        // The program goes on in a task of its own, not inside the key handler.
        setTimeout(wake, 0);
      }
    }
  },

  mishen_web_start__deps: ['$MishenWeb'],
  mishen_web_start: function() {
    var canvas = Module['canvas'];
    MishenWeb.context = canvas.getContext('2d', { alpha: false });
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

  mishen_web_show__deps: ['$MishenWeb'],
  mishen_web_show: function(pixels, width, height) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    MishenWeb.context.putImageData(new ImageData(bytes, width, height), 0, 0);
    if (Module['onShow']) Module['onShow']();
  },

  mishen_web_text: function(text) {
    if (Module['onText']) Module['onText'](UTF8ToString(text));
  },

  mishen_web_clock: function(paused, speed, status) {
    if (Module['onClock']) Module['onClock'](paused !== 0, speed, UTF8ToString(status));
  },

  // The query part of the page's address ("?scale=integer") into buffer, cut
  // to size bytes with its end; the bytes it takes whole, with its end.
  mishen_web_page_query: function(buffer, size) {
    var query = window.location.search || '';
    if (size > 0) stringToUTF8(query, buffer, size);
    return lengthBytesUTF8(query) + 1;
  },

  // The options the program read from the page's address, for the page.
  mishen_web_page_options: function(wholeFactorsOnly) {
    if (Module['onOptions']) Module['onOptions']({ wholeFactorsOnly: wholeFactorsOnly !== 0 });
  },

  mishen_web_time_of_day: function() {
    var date = new Date();
    return date.getHours() * 3600 + date.getMinutes() * 60 + date.getSeconds() +
           date.getMilliseconds() / 1000;
  },

  // Lets the page run for up to ms milliseconds; a key press ends it sooner.
  mishen_web_sleep__deps: ['$MishenWeb'],
  mishen_web_sleep: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false;
      var timer = 0;
      var finish = function() {
        if (done) return;
        done = true;
        clearTimeout(timer);
        if (MishenWeb.wake === finish) MishenWeb.wake = null;
        wakeUp();
      };
      MishenWeb.wake = finish;
      timer = setTimeout(finish, ms);
    });
  }
});
