// The lesson's language on the page: ?lang= over the browser's language, the
// browser's language when the address names none, and Russian for a language
// without a catalogue, said in the status line. The mirror reads the menu in
// the language chosen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedPageAndBrowser, waitForArea } from './support.mjs';

const site = servedPageAndBrowser();

// The page opened at the address with the browser in the locale, up to the
// menu: the status line at the title screen and the mirror at the menu.
async function menuIn(query, locale) {
  const page = await site.browser.newPage({ viewport: { width: 1024, height: 768 }, locale });
  await page.goto(site.server.url + query);
  await waitForArea(page, [184, 432, 439, 447], [0, 170, 170], { least: 100 });
  const status = await page.evaluate(() => document.getElementById('status').textContent);
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], [170, 85, 0], { least: 201 });
  await page.waitForFunction(() => document.getElementById('mirror').textContent.includes('Enter'));
  const mirror = await page.evaluate(() => document.getElementById('mirror').textContent);
  await page.close();
  return { status, mirror };
}

test('?lang= wins over the browser, the browser over Russian', { timeout: 90000 }, async () => {
  const cases = [
    { query: '?lang=en', locale: 'ru-RU', entry: 'Full problem', status: '' },
    { query: '', locale: 'en-GB', entry: 'Full problem', status: '' },
    { query: '?lang=uk&variant=7', locale: 'en-US', entry: 'Повна умова', status: '' },
    // Kazakh's own letters read out as themselves.
    { query: '?lang=kk', locale: 'ru-RU', entry: 'Қысқа шарты', status: '' },
    { query: '', locale: 'ru-RU', entry: 'Полное условие', status: '' },
    { query: '', locale: 'de-DE', entry: 'Полное условие',
      status: "no lesson in the system's language 'de'; it is shown in Russian" },
    { query: '?lang=xx', locale: 'en-US', entry: 'Полное условие',
      status: "no lesson in the language 'xx'; it is shown in Russian" },
  ];
  for (const c of cases) {
    const { status, mirror } = await menuIn(c.query, c.locale);
    assert.ok(mirror.includes(c.entry), `${c.query} in ${c.locale}: ${mirror}`);
    assert.equal(status, c.status, `${c.query} in ${c.locale}`);
  }
});
