// The on-screen keys readable in every language on the screens the lesson
// meets: each button's label lies whole inside its button (a long word
// smaller, never cut or running over its border) and stays legible, and the
// key line under the picture takes the page's width rather than a narrow
// column; at the menu and with the problem's scale's own keys shown too.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedPageAndBrowser, waitForArea } from './support.mjs';

const site = servedPageAndBrowser();

const languages = ['ru', 'en', 'uk', 'be', 'kk'];
const devices = [
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'phone sideways', viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'tablet', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'laptop', viewport: { width: 1366, height: 657 } },
];

// The smallest label still read at arm's length, in CSS px.
const legible = 9;

// What the visible buttons' labels and the key line measure.
async function measure(page) {
  return page.evaluate(() => {
    const inner = (element) => {
      const r = element.getBoundingClientRect();
      const left = r.left + element.clientLeft;
      const top = r.top + element.clientTop;
      return { left, top, right: left + element.clientWidth, bottom: top + element.clientHeight };
    };
    const textBox = (element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return range.getBoundingClientRect();
    };
    const buttons = [...document.querySelectorAll('#pad button')].filter((b) => b.offsetParent).map((b) => ({
      label: b.textContent,
      box: inner(b),
      text: textBox(b),
      scroll: [b.scrollWidth, b.scrollHeight],
      client: [b.clientWidth, b.clientHeight],
      size: parseFloat(getComputedStyle(b).fontSize),
    }));
    const keys = document.getElementById('keys');
    const lineHeight = parseFloat(getComputedStyle(keys).lineHeight) || 1.4 * parseFloat(getComputedStyle(keys).fontSize);
    const text = textBox(keys);
    return {
      buttons,
      pad: document.getElementById('pad').getBoundingClientRect().width,
      keys: { width: text.width, lines: Math.round(text.height / lineHeight) },
      width: document.documentElement.clientWidth,
    };
  });
}

// What is wrong with the labels and the key line measured, one line each.
function faults({ buttons, pad, keys, width }, where) {
  const found = [];
  if (buttons.length < 14) found.push(`${where}: ${buttons.length} buttons shown`);
  const at = (a, b) => `${a.toFixed(1)}-${b.toFixed(1)}`;
  for (const { label, box, text, scroll, client, size } of buttons) {
    if (text.left < box.left - 0.5 || text.right > box.right + 0.5 || text.top < box.top - 0.5 ||
        text.bottom > box.bottom + 0.5) {
      found.push(`${where}: «${label}» spans ${at(text.left, text.right)} x ${at(text.top, text.bottom)} ` +
                 `in its button's ${at(box.left, box.right)} x ${at(box.top, box.bottom)}`);
    }
    if (scroll[0] > client[0] || scroll[1] > client[1]) {
      found.push(`${where}: «${label}» needs ${scroll.join(' x ')} in its button's ${client.join(' x ')}`);
    }
    if (size < legible) found.push(`${where}: «${label}» is shown at ${size} px`);
  }
  if (keys.width < pad / 2) {
    found.push(`${where}: the key line is ${keys.width.toFixed(0)} px wide beside the buttons' ${pad.toFixed(0)}`);
  }
  if (keys.lines > 1 && keys.width < width / 2) {
    found.push(`${where}: the key line wraps into ${keys.lines} lines ${keys.width.toFixed(0)} px wide ` +
               `on a page ${width} px wide`);
  }
  return found;
}

// The menu, then the demonstration at the problem's scale (F3) with its own keys.
async function padIn(language, { name, ...device }) {
  const context = await site.browser.newContext(device);
  const page = await context.newPage();
  await page.goto(`${site.server.url}?lang=${language}`);
  await waitForArea(page, [184, 432, 439, 447], [0, 170, 170], { least: 100 });
  if (!device.hasTouch) await page.mouse.click(2, 2);
  await page.locator('#pad').waitFor({ state: 'visible' });
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], [170, 85, 0], { least: 201 });
  const found = faults(await measure(page), `${language}, ${name}, the menu`);

  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  // The sky behind the demonstration's readouts.
  await waitForArea(page, [8, 64, 40, 143], [85, 255, 255], { least: 33 * 80 });
  await page.keyboard.press('F3');
  await page.locator('#world-keys').waitFor({ state: 'visible' });
  found.push(...faults(await measure(page), `${language}, ${name}, the problem's scale`));
  await context.close();
  return found;
}

test('every label fits its button and the key line takes the width, in every language', { timeout: 300000 }, async () => {
  const found = [];
  for (const language of languages) {
    for (const device of devices) found.push(...await padIn(language, device));
  }
  assert.deepEqual(found, []);
});

// The labels' sizes on the title screen of a phone, by label.
async function labelSizes(page) {
  return Object.fromEntries((await measure(page)).buttons.map((b) => [b.label, b.size]));
}

test('after F6 the labels are sized for their new words as on a page opened in that language', { timeout: 120000 }, async () => {
  const phone = devices[0];
  const opened = async (query) => {
    const { name, ...device } = phone;
    const context = await site.browser.newContext(device);
    const page = await context.newPage();
    await page.goto(site.server.url + query);
    await waitForArea(page, [184, 432, 439, 447], [0, 170, 170], { least: 100 });
    await page.locator('#pad').waitFor({ state: 'visible' });
    return { context, page };
  };
  const sizes = {};
  for (const language of languages) {
    const { context, page } = await opened(`?lang=${language}`);
    sizes[language] = await labelSizes(page);
    await context.close();
  }
  // Russian and English shrink other labels («Проверка», «Language»): a size
  // kept from the language before would show.
  const [ru, en] = [Object.values(sizes.ru), Object.values(sizes.en)];
  assert.ok(ru.some((size, i) => size !== en[i]), 'some label has another size in English');

  const { context, page } = await opened('');
  const found = [];
  // The catalogues' order, and back to Russian.
  for (const next of ['en', 'uk', 'be', 'kk', 'ru']) {
    await page.keyboard.press('F6');
    await page.waitForFunction((next) => document.documentElement.lang === next, next);
    found.push(...faults(await measure(page), `after F6 into ${next}`));
    assert.deepEqual(await labelSizes(page), sizes[next], `after F6 into ${next}`);
  }
  assert.deepEqual(found, []);
  await context.close();
});
