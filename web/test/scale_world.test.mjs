// The demonstration at the problem's scale on the page: F3 switches to it
// (kept from the browser's own find) and the on-screen key «Масштаб» back,
// Shift with the arrows aims by a tenth of a degree, and the text mirror
// carries the heading and the result.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageAtMenu, servedPageAndBrowser, waitForArea } from './support.mjs';

const site = servedPageAndBrowser();

// Rows 5-9 from x 8 to 40: sky in the lesson's world, which keeps no still
// picture long enough for the mirror; the readouts' cells in the problem's.
const readouts = [8, 64, 40, 143];
const sky = [85, 255, 255];
const lessonWorldShown = (page) => waitForArea(page, readouts, sky, { least: 33 * 80 });

const mirrorHas = (page, text, timeout = 15000) =>
  page.waitForFunction((t) => document.getElementById('mirror').textContent.includes(t), text, { timeout });

test('F3 opens the problem\'s scale, a shot ends in its result line, «Масштаб» goes back', { timeout: 90000 }, async () => {
  const page = await pageAtMenu(site, { width: 1024, height: 768 });
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await lessonWorldShown(page);

  // The page takes F3 for the lesson: the browser's find never sees it.
  const prevented = await page.evaluate(() => {
    const event = new KeyboardEvent('keydown', { key: 'F3', bubbles: true, cancelable: true });
    document.getElementById('screen').dispatchEvent(event);
    return event.defaultPrevented;
  });
  assert.ok(prevented, 'F3 is kept from the browser');
  await mirrorHas(page, 'В МАСШТАБЕ ЗАДАЧИ');
  await mirrorHas(page, 'ALFA  = +30.0 grad');

  // 30 + 8 x 0.5 + 2 x 0.1 = 34.2 degrees; at 180 m/s the shell lands after
  // 2 * 180 sin 34.2 / 9.8 = 20.6 s, 3074 m out, before reaching the bomb.
  for (let i = 0; i < 8; ++i) await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Shift+ArrowUp');
  await page.keyboard.press('Shift+ArrowUp');
  await mirrorHas(page, 'ALFA  = +34.2 grad');
  await page.keyboard.press('Enter');
  await mirrorHas(page, 'ПРОМАХ: бомба упала через 24.2 с, снаряд упал через 20.6 с в 3074 м от пушки', 60000);

  // Back by the on-screen key «Масштаб», shown after the first press in the page.
  await page.mouse.click(2, 2);
  await page.getByRole('button', { name: 'Масштаб', exact: true }).click();
  await lessonWorldShown(page);
  await page.keyboard.press('Escape');
  await mirrorHas(page, 'Краткое условие');
  await page.close();
});
