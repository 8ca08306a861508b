// The page's own texts in the lesson's language (window.mishenTexts), for the
// lesson's page, its form (problem.js) and «Варианты и ответы». The build
// puts the catalogues' texts of the page (window.mishenPageTexts, which
// mishen_catalogue makes from po/*.po) before this script in the site's
// texts.js. The language is chosen as the lesson chooses it: ?lang= when the
// address names one (Russian for one without a catalogue), else the
// browser's, else Russian; on the lesson's page the program then says which
// it took, and again after F6 (use). The page's markup names its texts:
// data-text an element's text (of an element with others inside, its first
// text), data-label its aria-label, data-content a meta element's content.
(function () {
  'use strict';
  var tables = window.mishenPageTexts || {};
  var own = 'ru';
  var has = function (table, key) { return Object.prototype.hasOwnProperty.call(table, key); };

  // The language the browser's own gives, if a catalogue has it.
  function browserLanguage() {
    var code = (navigator.language || '').slice(0, 2).toLowerCase();
    return has(tables, code) ? code : own;
  }

  function askedLanguage() {
    var asked = new URLSearchParams(window.location.search).getAll('lang').filter(Boolean);
    if (!asked.length) return browserLanguage();
    return has(tables, asked[asked.length - 1]) ? asked[asked.length - 1] : own;
  }

  var language = askedLanguage();
  var listeners = [];

  // The message in the language, its `{name}` slots filled; a language that
  // lacks it (the build stops before that) gives the lesson's own.
  function text(name, slots) {
    var table = has(tables, language) ? tables[language] : {};
    var found = has(table, name) ? table[name] : has(tables, own) && has(tables[own], name) ? tables[own][name] : name;
    if (!slots) return found;
    return found.replace(/\{(\w+)\}/g, function (whole, slot) {
      return has(slots, slot) ? String(slots[slot]) : whole;
    });
  }

  // An element's first text with words, its blanks around them kept.
  function setFirstText(element, words) {
    for (var node = element.firstChild; node; node = node.nextSibling) {
      if (node.nodeType !== 3 || !node.nodeValue.trim()) continue;
      var value = node.nodeValue.match(/^\s*/)[0] + words + node.nodeValue.match(/\s*$/)[0];
      if (node.nodeValue !== value) node.nodeValue = value;
      return;
    }
  }

  // Only what differs is written: in Russian the markup stays as it is.
  function apply() {
    if (document.documentElement.lang !== language) document.documentElement.lang = language;
    document.querySelectorAll('[data-text]').forEach(function (element) {
      var words = text(element.getAttribute('data-text'));
      if (element.firstElementChild) setFirstText(element, words);
      else if (element.textContent !== words) element.textContent = words;
    });
    [['data-label', 'aria-label'], ['data-content', 'content']].forEach(function (pair) {
      document.querySelectorAll('[' + pair[0] + ']').forEach(function (element) {
        var words = text(element.getAttribute(pair[0]));
        if (element.getAttribute(pair[1]) !== words) element.setAttribute(pair[1], words);
      });
    });
  }

  window.mishenTexts = {
    text: text,
    language: function () { return language; },
    // The language another page of the site chooses by itself (no ?lang=).
    browserLanguage: browserLanguage,
    // A number written with a decimal point, in the language's notation.
    number: function (written) { return String(written).replace('.', text('pageDecimalSeparator')); },
    // The lesson's language: the marked texts change, then the listeners hear it.
    use: function (code) {
      var next = has(tables, code) ? code : own;
      if (next === language) return;
      language = next;
      apply();
      listeners.forEach(function (listener) { listener(language); });
    },
    onChange: function (listener) { listeners.push(listener); }
  };
  apply();
})();
