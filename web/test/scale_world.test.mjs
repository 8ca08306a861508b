// The demonstration at the problem's scale on the page: F3 switches to it
// (kept from the browser's own find) and the on-screen key «Масштаб» back,
// Shift with the arrows aims by a tenth of a degree, an angle can be typed,
// Left and Right change V0 (also by on-screen keys shown only there), and
// the text mirror carries the heading and the result.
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
  // 2 * 180 sin 34.2 / 9.8 = 20.6 s, 3074 m out, before the bomb (24.2 s).
  for (let i = 0; i < 8; ++i) await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Shift+ArrowUp');
  await page.keyboard.press('Shift+ArrowUp');
  await mirrorHas(page, 'ALFA  = +34.2 grad   Vo=180 м/с');
  await page.keyboard.press('Enter');
  await mirrorHas(page, 'ПРОМАХ: снаряд упал раньше встречи, через 20.6 с в 3074 м от пушки', 60000);

  // An angle typed ("." is the lesson's own while it runs) and V0 raised by
  // 6 x 5 + 1: at 211 m/s the shell would pass 22 m from the bomb at
  // 5117.35 cos 0.25° / 211 = 24.25 s, after the bomb lands at 24.24 s.
  await page.keyboard.type('34.5');
  await mirrorHas(page, 'ALFA  = 34.5_ grad');
  await page.keyboard.press('Enter');
  for (let i = 0; i < 6; ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Shift+ArrowRight');
  await mirrorHas(page, 'ALFA  = +34.5 grad   Vo=211 м/с');
  await page.keyboard.press('Enter');
  await mirrorHas(page, 'ПРОМАХ: бомба упала раньше встречи, через 24.2 с', 60000);
  await mirrorHas(page, 'Vo=211 м/с, g=9.8 м/с^2');

  // The on-screen keys of this world: V0 and the digits, shown only here.
  await page.mouse.click(2, 2);
  const faster = page.getByRole('button', { name: 'Скорость больше', exact: true });
  await faster.waitFor({ state: 'visible' });
  await faster.click();
  await mirrorHas(page, 'Vo=216 м/с');
  await page.getByRole('button', { name: '3', exact: true }).click();
  await page.getByRole('button', { name: '0', exact: true }).click();
  await mirrorHas(page, 'ALFA  = 30_   grad');

  // Back by the on-screen key «Масштаб»; this world's own keys go with it.
  await page.getByRole('button', { name: 'Масштаб', exact: true }).click();
  await lessonWorldShown(page);
  await faster.waitFor({ state: 'hidden' });
  await page.keyboard.press('Escape');
  await mirrorHas(page, 'Краткое условие');
  await page.close();
});
