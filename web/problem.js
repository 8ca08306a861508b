// The teacher's problem on the page: the page's title naming the problem the
// program read from the address (?h=…&L=…&v0=…&g=… or ?variant=N), a note when
// the address's problem was refused, and «Своя задача»: a form with the
// program's own fields and ranges, a link for the class that opens the lesson
// with that problem (checked by the program's own reader of the address
// before it is offered), and the printable «Варианты и ответы». Loaded after
// the page's script and before mishen.js.
(function () {
  'use strict';
  var Module = window.Module;
  if (!Module) return;
  // The page's texts in the lesson's language (texts.js).
  var texts = window.mishenTexts || { text: function (name) { return name; }, onChange: function () {} };
  var text = texts.text;
  var keys = ['h', 'L', 'v0', 'g'];

  // --- the panel ---------------------------------------------------------------


  var open = document.createElement('button');
  open.type = 'button';
  open.id = 'problem-open';
  open.textContent = text('pageOwnProblem');
  open.setAttribute('aria-expanded', 'false');
  open.setAttribute('aria-controls', 'problem-panel');
  open.hidden = true;  // until the program has told its fields

  var panel = document.createElement('section');
  panel.id = 'problem-panel';
  panel.setAttribute('aria-labelledby', 'problem-heading');
  panel.hidden = true;

  var note = document.createElement('p');
  note.id = 'problem-note';
  note.setAttribute('role', 'alert');
  note.hidden = true;
  var noteClosed = false;  // then it stays closed, in any language
  note.addEventListener('click', function () {
    note.hidden = true;
    noteClosed = true;
  });

  // The button at the right end of the key line under the picture; all
  // three inside the page's landmark, as everything it shows.
  var host = document.getElementById('page') || document.body;
  host.appendChild(open);
  host.appendChild(panel);
  host.appendChild(note);

  // Keys typed in the panel are the form's, not the lesson's: this listener
  // comes before the program's on the window and keeps them from it.
  window.addEventListener('keydown', function (event) {
    if (!panel.contains(event.target)) return;
    event.stopImmediatePropagation();
    if (event.key === 'Escape') showPanel(false);
  }, true);

  function showPanel(shown) {
    panel.hidden = !shown;
    open.setAttribute('aria-expanded', String(shown));
    if (shown) {
      var first = panel.querySelector('input');
      if (first) first.focus();
    } else {
      var canvas = document.querySelector('#area canvas:not([hidden])');
      if (canvas) canvas.focus();
    }
  }
  open.addEventListener('click', function () { showPanel(panel.hidden); });

  var labels = { h: 'pageFieldHeight', L: 'pageFieldDistance', v0: 'pageFieldSpeed', g: 'pageFieldGravity' };

  // The page's own address with the problem's parameters (and the page's
  // other ones, such as scale=integer, kept).
  function lessonLink(values) {
    var url = new URL(window.location.href);
    ['variant'].concat(keys).forEach(function (key) { url.searchParams.delete(key); });
    Object.keys(values).forEach(function (key) { url.searchParams.set(key, values[key]); });
    url.hash = '';
    return url.href;
  }

  function buildForm(problem) {
    panel.textContent = '';
    var heading = document.createElement('h2');
    heading.id = 'problem-heading';
    heading.textContent = text('pageOwnProblem');
    panel.appendChild(heading);

    var form = document.createElement('form');
    form.id = 'problem-form';
    form.noValidate = true;  // the program's reader checks the values
    if (problem.fromLesson) {
      var rest = document.createElement('p');
      rest.id = 'problem-rest';
      rest.textContent = text('pageFromLesson', { values: problem.fromLesson });
      form.appendChild(rest);
    }
    problem.fields.forEach(function (field) {
      var label = document.createElement('label');
      var caption = document.createElement('span');
      caption.textContent = (labels[field.key] ? text(labels[field.key]) : field.key) + ', ' + field.unit;
      // Text, not a number field: the program's reader decides what is a
      // value, so that the browser neither rewrites nor refuses one in words
      // of its own.
      var input = document.createElement('input');
      input.type = 'text';
      input.name = field.key;
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.inputMode = field.decimal ? 'decimal' : 'numeric';
      input.value = field.value;
      input.addEventListener('input', function () { input.setCustomValidity(''); });
      var range = document.createElement('span');
      range.className = 'range';
      range.id = 'problem-range-' + field.key;
      range.textContent = text('valueRange', { least: field.least, most: field.most }) + ' ' + field.unit;
      input.setAttribute('aria-describedby', range.id);
      label.appendChild(caption);
      label.appendChild(input);
      label.appendChild(range);
      form.appendChild(label);
    });

    var buttons = document.createElement('div');
    buttons.className = 'buttons';
    function makeButton(type, text) {
      var b = document.createElement('button');
      b.type = type;
      b.textContent = text;
      return b;
    }
    var start = makeButton('submit', text('pageStartWith'));
    var copy = makeButton('button', text('pageClassLink'));
    copy.id = 'problem-link';
    var defaults = makeButton('button', text('pageDefaults'));
    var answers = document.createElement('a');
    answers.className = 'button';
    answers.id = 'problem-answers';
    // In the lesson's language, where the page would not choose it itself.
    var language = texts.language ? texts.language() : '';
    answers.href = 'answers.html?from=1&to=30' +
                   (language && language !== texts.browserLanguage() ? '&lang=' + language : '');
    answers.target = '_blank';
    answers.textContent = text('pageAnswers');
    [start, copy, defaults, answers].forEach(function (b) { buttons.appendChild(b); });
    form.appendChild(buttons);
    var copied = document.createElement('p');
    copied.id = 'problem-copied';
    copied.setAttribute('role', 'status');
    form.appendChild(copied);
    panel.appendChild(form);

    function values() {
      var out = {};
      problem.fields.forEach(function (field) { out[field.key] = form.elements[field.key].value.trim(); });
      return out;
    }
    // The link for the typed values, once the program's reader takes it;
    // else the refusal is shown at the field it names and there is no link.
    function checkedLink() {
      var link = lessonLink(values());
      Module.askedQuery = new URL(link).search;
      Module._mishen_page_check();
      var verdict = Module.verdict || { refused: '' };
      problem.fields.forEach(function (field) { form.elements[field.key].setCustomValidity(''); });
      if (!verdict.refused) return link;
      var input = form.elements[verdict.name];
      copied.textContent = text('pageRefused', { reason: verdict.refused });
      if (input && input.setCustomValidity) {
        input.setCustomValidity(verdict.refused);
        input.reportValidity();
      }
      return '';
    }
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      var link = checkedLink();
      if (link) window.location.href = link;
    });
    copy.addEventListener('click', function () {
      var link = checkedLink();
      if (!link) return;
      var shown = function (text) { copied.textContent = text; };
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(link).then(function () { shown(text('pageLinkCopied', { link: link })); },
                                                 function () { shown(text('pageLinkShown', { link: link })); });
      } else {
        shown(text('pageLinkShown', { link: link }));
      }
    });
    defaults.addEventListener('click', function () { window.location.href = lessonLink({}); });
  }

  // --- what the program tells -------------------------------------------------

  // At the start and after each change on the data screen (F2 in the menu).
  // Again in the new language after F6 (the units and the refusal, too).
  var told = null;
  function showProblem(problem) {
    told = problem;
    document.title = problem.name ? text('windowTitle') + ' — ' + problem.name : text('pageTitle');
    window.mishenProblemTag = problem.tag;
    if (problem.refused) {
      note.textContent = text('pageAddressRefused', { reason: problem.refused });
      note.hidden = noteClosed;
    }
    buildForm(problem);
    open.hidden = false;
  }
  Module.onProblem = showProblem;
  texts.onChange(function () {
    open.textContent = text('pageOwnProblem');
    if (told) showProblem(told);
  });
})();
