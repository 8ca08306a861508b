// The page's own texts in the lesson's language, from the catalogues
// (texts.js): ?lang= gives the page's title, its on-screen keys and their
// names, the key line, the note on a refused address, «Своя задача» with its
// labels, ranges and refusals and «Варианты и ответы» in that language, the
// html element's lang with them; F6 on the title screen (or a tap on «Язык»)
// switches them with the lesson, and five presses bring back the Russian page
// exactly as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { finger, middle, recordSentKeys, servedPageAndBrowser, waitForArea } from './support.mjs';

const cyan = [0, 170, 170];
const titlePrompt = [184, 432, 439, 447];
const site = servedPageAndBrowser();

// Every text of the lesson's page a reader meets: the title, the html lang,
// the key line and every element's text and names under #page (the mirror,
// which the lesson writes, and the status line left out).
function pageTexts(page) {
  return page.evaluate(() => {
    const texts = {
      lang: document.documentElement.lang,
      title: document.title,
      description: document.querySelector('meta[name="description"]').content,
    };
    document.querySelectorAll('#page *').forEach((element, i) => {
      if (element.closest('#mirror, #announce, #status')) return;
      const own = [...element.childNodes].filter((n) => n.nodeType === 3).map((n) => n.nodeValue).join('');
      const label = element.getAttribute('aria-label');
      if (own.trim() || label) texts[`${i} ${element.tagName} ${element.id}`] = [own, label];
    });
    return texts;
  });
}

const languages = [
  {
    lang: 'en',
    title: 'Target — a physics lesson: a gun firing at a falling bomb',
    pad: "The lesson's keys", up: 'Up', enter: 'Enter', language: 'Language', snapshot: 'Snapshot',
    keyLine: 'Up/Down arrows — choose, Enter — act,',
    note: "The problem in the page's address is not accepted: h=50: allowed 100 to 9990 m. " +
          "The lesson goes on with its own problem's data.",
    open: 'Your own problem',
    height: "Airship's height h, m", heightRange: '100 to 9990 m', gravityRange: '1.0 to 25.0 m/s^2',
    refused: 'The problem is not accepted: h=99999: allowed 100 to 9990 m.',
    start: 'Start the lesson with this problem',
    answers: {
      heading: "Target: the problem's variants", column: 'Variant', card: 'Variant 1',
      givens: ['h = 870 m', 'V₀ = 95 m/s', 'L = 1530 m', 'g = 9.8 m/s²'], print: 'Print',
      badRange: 'No variants shown: “from” and “to” are whole numbers from 1 to 999, ' +
                'and the first is not greater than the last.',
    },
  },
  {
    lang: 'kk',
    title: 'Нысана — физика сабағы: зеңбіректен құлап келе жатқан бомбаны ату',
    pad: 'Сабақ пернелері', up: 'Жоғары', enter: 'Енгізу', language: 'Тіл', snapshot: 'Сурет',
    keyLine: 'Жоғары/төмен бағыттауыштары — таңдау, Enter — әрекет,',
    note: 'Бет мекенжайындағы есеп қабылданбады: h=50: рұқсат етілгені 100-9990 м. ' +
          'Сабақ өз есебінің деректерімен жүреді.',
    open: 'Өз есебіңіз',
    height: 'Аэростаттың биіктігі h, м', heightRange: '100-9990 м',
    // The range in the language's notation: a decimal comma in Kazakh.
    gravityRange: '1,0-25,0 м/с^2',
    refused: 'Есеп қабылданбады: h=99999: рұқсат етілгені 100-9990 м.',
    start: 'Сабақты осы есеппен бастау',
    answers: {
      heading: 'Нысана: есептің нұсқалары', column: 'Нұсқа', card: '1-нұсқа',
      // A decimal comma in Kazakh.
      givens: ['h = 870 м', 'V₀ = 95 м/с', 'L = 1530 м', 'g = 9,8 м/с²'], print: 'Басып шығару',
      badRange: 'Нұсқалар көрсетілмеді: «алғашқысы» мен «соңғысы» — 1-ден 999-ға дейінгі бүтін сандар, ' +
                'әрі алғашқысы соңғысынан үлкен емес.',
    },
  },
];

test('?lang= gives the page, its form and «Варианты и ответы» in that language', { timeout: 90000 }, async () => {
  for (const c of languages) {
    const page = await site.browser.newPage({ viewport: { width: 1280, height: 800 } });
    const problems = [];
    page.on('pageerror', (error) => problems.push(String(error)));
    await page.goto(`${site.server.url}?lang=${c.lang}&h=50&L=3000&v0=250`);
    await waitForArea(page, titlePrompt, cyan, { least: 100 });
    const button = (key) => page.locator(`#pad button[data-key="${key}"]`);
    assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
    assert.equal(await page.title(), c.title, c.lang);
    assert.equal(await page.locator('#pad').getAttribute('aria-label'), c.pad, c.lang);
    assert.equal(await button('ArrowUp').getAttribute('aria-label'), c.up, c.lang);
    assert.equal(await button('Enter').textContent(), c.enter, c.lang);
    assert.equal(await button('F6').textContent(), c.language, c.lang);
    assert.equal(await page.locator('#snapshot').textContent(), c.snapshot, c.lang);
    assert.ok((await page.locator('#keys').textContent()).startsWith(c.keyLine), c.lang);
    assert.equal(await page.locator('#problem-note').innerText(), c.note, c.lang);

    // The form: its labels and ranges, and the reader's refusal in the page's words.
    await page.locator('#problem-note').click();
    await page.getByRole('button', { name: c.open, exact: true }).click();
    const height = page.getByLabel(c.height);
    assert.equal(await page.locator('#problem-range-h').innerText(), c.heightRange, c.lang);
    assert.equal(await page.locator('#problem-range-g').innerText(), c.gravityRange, c.lang);
    await height.fill('99999');
    await page.locator('#problem-link').click();
    assert.equal(await page.locator('#problem-copied').innerText(), c.refused, c.lang);
    assert.ok(await page.getByRole('button', { name: c.start, exact: true }).isVisible(), c.lang);
    // «Варианты и ответы» opens in the same language even where the browser's is another.
    const answersLink = new URL(await page.locator('#problem-answers').getAttribute('href'), site.server.url);
    assert.equal(answersLink.searchParams.get('lang'), c.lang);
    assert.deepEqual(problems, [], c.lang);
    await page.close();

    const answers = await site.browser.newPage({ viewport: { width: 1000, height: 800 } });
    await answers.goto(new URL(`answers.html?from=1&to=6&lang=${c.lang}`, site.server.url).href);
    await answers.locator('body[data-ready="6"]').waitFor({ state: 'attached', timeout: 15000 });
    assert.equal(await answers.evaluate(() => document.documentElement.lang), c.lang);
    assert.equal(await answers.locator('h1').textContent(), c.answers.heading, c.lang);
    assert.equal(await answers.locator('#key th').first().textContent(), c.answers.column, c.lang);
    assert.equal(await answers.locator('#print').textContent(), c.answers.print, c.lang);
    assert.equal(await answers.locator('.card h3').first().textContent(), c.answers.card, c.lang);
    assert.deepEqual(await answers.locator('.card').first().locator('.given').allTextContents(), c.answers.givens);
    // Showing other variants keeps the language.
    await answers.locator('#choose input[name="from"]').fill('5');
    await answers.locator('#choose input[name="to"]').fill('2');
    await answers.locator('#choose button[type="submit"]').click();
    await answers.locator('body[data-ready="0"]').waitFor({ state: 'attached', timeout: 15000 });
    assert.equal(new URL(answers.url()).searchParams.get('lang'), c.lang);
    assert.equal(await answers.locator('#failure').textContent(), c.answers.badRange, c.lang);
    await answers.close();
  }
});

test('F6 switches the page\'s texts with the lesson, and back to Russian as it was', { timeout: 90000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(site.server.url);
  await waitForArea(page, titlePrompt, cyan, { least: 100 });
  await page.mouse.click(5, 5);
  await page.locator('#pad').waitFor({ state: 'visible' });
  const russian = await pageTexts(page);
  assert.equal(russian.lang, 'ru');
  const lang = () => page.evaluate(() => document.documentElement.lang);
  // The catalogues' order: Russian, English, Ukrainian, Belarusian, Kazakh, then Russian again.
  const seen = [];
  for (const next of ['en', 'uk', 'be', 'kk', 'ru']) {
    await page.keyboard.press('F6');
    await page.waitForFunction((next) => document.documentElement.lang === next, next);
    seen.push([await page.locator('#pad button[data-key="F6"]').textContent(), await page.title()]);
    if (next === 'en') {
      assert.equal(await page.locator('#pad').getAttribute('aria-label'), "The lesson's keys");
      assert.ok((await page.locator('#keys').textContent()).startsWith('Up/Down arrows — choose'));
      assert.equal(await page.locator('#problem-open').textContent(), 'Your own problem');
      // The form is made again with the lesson's units in the language.
      assert.equal(await page.locator('#problem-range-h').textContent(), '100 to 9990 m');
      assert.match(await page.locator('#help-text').textContent(), /Enter/);
    }
  }
  assert.equal(await lang(), 'ru');
  assert.deepEqual(seen, [
    ['Language', 'Target — a physics lesson: a gun firing at a falling bomb'],
    ['Мова', 'Мішень — урок фізики: постріл з гармати по бомбі, що падає'],
    ['Мова', 'Мішэнь — урок фізікі: стрэл з гарматы па бомбе, якая падае'],
    ['Тіл', 'Нысана — физика сабағы: зеңбіректен құлап келе жатқан бомбаны ату'],
    ['Язык', 'Мишень — урок физики: выстрел из пушки по падающей бомбе'],
  ]);
  assert.deepEqual(await pageTexts(page), russian, 'five presses: the Russian page as it was');
  await page.close();
});

test('a tap on «Язык» switches the lesson\'s language on a touch screen', { timeout: 60000 }, async () => {
  const context = await site.browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  await page.goto(site.server.url);
  await waitForArea(page, titlePrompt, cyan, { least: 100 });
  await page.locator('#pad').waitFor({ state: 'visible' });
  const language = page.getByRole('button', { name: 'Язык', exact: true });
  const box = await language.boundingBox();
  assert.ok(box.width >= 48 && box.height >= 48, `«Язык» is ${box.width} x ${box.height}`);
  await recordSentKeys(page);
  const touch = await finger(page);
  await touch.down(await middle(language));
  await touch.up();
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  assert.deepEqual(await page.evaluate(() => window.sentKeys.map((k) => k.key)), ['F6']);
  assert.equal(await page.locator('#pad button[data-key="F6"]').textContent(), 'Language');
  assert.ok((await page.locator('#keys').textContent()).startsWith('▲ ▼ — choose, “Enter” — act'));
  await context.close();
});

// The page knows the demonstration and its events by the screens' lines in the
// lesson's language: in English too its mirror is quiet while the picture
// moves, and the shooting phase is announced in English.
test('in English the demonstration\'s mirror is quiet and its shooting announced', { timeout: 90000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1024, height: 768 } });
  await page.goto(`${site.server.url}?lang=en`);
  await waitForArea(page, titlePrompt, cyan, { least: 100 });
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], [170, 85, 0], { least: 201 });
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await waitForArea(page, [0, 0, 639, 15], [0, 0, 255], { least: 1000 });
  await page.waitForFunction(() => /L =\s+\d+ m/.test(document.getElementById('mirror').textContent));
  assert.equal(await page.locator('#mirror').getAttribute('aria-live'), 'off');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('+');
  await page.waitForFunction(() => document.getElementById('announce').textContent ===
                             'Shooting: aim the barrel and fire with the Enter key', null, { timeout: 40000 });
  await page.close();
});
