// The lesson with nothing but a touch screen, on a tablet and a phone at the
// same time: the on-screen keys through the title, the menu, the short
// statement (the same picture as the desktop build's) and the demonstration,
// a finger sliding between ▲ and ▼, the classroom buttons (pause holds the
// picture still and shows the plate, «Шаг» moves it on by one pass, slow
// motion shows in the status line, the snapshot is the picture), «Вверх» held in the shooting phase raising ALFA half a degree per
// repeat, and «Esc» back to the menu.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import {
  differenceFromPng, finger, middle, mirrorLines, pictureChecksum, recordSentKeys, renderScreen,
  servedPageAndBrowser, shownPicture, waitForArea, waitForPictureChange,
} from './support.mjs';

const black = [0, 0, 0];
const green = [0, 170, 0];
const cyan = [0, 170, 170];
const brown = [170, 85, 0];
const white = [255, 255, 255];
const brightBlue = [0, 0, 255];  // attribute 0 during the demonstration, and the airship
const yellow = [255, 255, 85];

const rowBand = (row) => [16 * (row - 1), 16 * row - 1];
const arrowCell = (row) => [184, rowBand(row)[0], 191, rowBand(row)[1]];

const devices = [
  { name: 'tablet', viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2 },
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
];

let shortStatement;

before(async () => {
  shortStatement = await renderScreen('short');
});
const site = servedPageAndBrowser();

const sentKeys = (page) => page.evaluate(() => window.sentKeys.map((k) => k.key));
const clearSentKeys = (page) => page.evaluate(() => { window.sentKeys = []; });

// Pauses (or resumes) with the button and waits until the lesson has done so.
async function setPaused(page, paused) {
  const button = page.getByRole('button', { name: 'Пауза', exact: true });
  await button.tap();
  await page.waitForFunction((paused) => document.getElementById('pause').getAttribute('aria-pressed') ===
                             String(paused), paused);
}

// The ALFA readout from the screen's text, read once the paused picture has
// settled: in the demonstration the mirror is never busy, and it takes the
// last picture's text only once that has stood still for 0.4 s.
async function alfa(page) {
  await page.waitForTimeout(500);
  const line = (await mirrorLines(page)).find((l) => l.includes('ALFA'));
  assert.ok(line, 'the ALFA line is in the screen\'s text');
  const match = /ALFA\s+=\s+([+-]\s*\d+\.\d)\s+grad/.exec(line);
  assert.ok(match, `the ALFA line reads «${line.trim()}»`);
  return Number(match[1].replace(/\s/g, ''));
}

async function lesson({ name, viewport, deviceScaleFactor }) {
  const context = await site.browser.newContext({ viewport, deviceScaleFactor, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(site.server.url);
  const button = (label) => page.getByRole('button', { name: label, exact: true });

  // The title screen; the buttons are there on the first tap, and the key line names them.
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  await shownPicture(page).tap();
  await page.locator('#pad').waitFor({ state: 'visible' });
  assert.match(await page.locator('#keys').innerText(), /«Ввод» — действие/);
  await recordSentKeys(page);

  // «Ввод» opens the menu.
  await button('Ввод').tap();
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await waitForArea(page, arrowCell(10), white, { least: 8, only: [white, black] });

  // A finger down on ▼ moves the arrow down; sliding onto ▲ moves it back up.
  const touch = await finger(page);
  await touch.down(await middle(button('Вниз')));
  await waitForArea(page, arrowCell(12), white, { least: 8, only: [white, black] });
  await touch.move(await middle(button('Вверх')));
  await waitForArea(page, arrowCell(10), white, { least: 8, only: [white, black] });
  await touch.up();
  assert.deepEqual(await sentKeys(page), ['Enter', 'ArrowDown', 'ArrowUp'], `${name}: the keys the taps sent`);

  // «Краткое условие»: the picture is the desktop build's, pixel for pixel.
  await button('Вниз').tap();
  await waitForArea(page, arrowCell(12), white, { least: 8, only: [white, black] });
  await button('Ввод').tap();
  await waitForArea(page, [420, 140, 420, 228], green, { least: 89 });
  await page.waitForTimeout(300);
  assert.equal(await differenceFromPng(page, shortStatement), null, `${name}: the short statement's picture`);

  // Back to the menu, and three rows down to «Демонстрация».
  await button('Ввод').tap();
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  for (let i = 0; i < 3; ++i) await button('Вниз').tap();
  await waitForArea(page, arrowCell(16), white, { least: 8, only: [white, black] });
  await button('Ввод').tap();
  await waitForArea(page, [0, 0, 639, 15], brightBlue, { least: 1000 });

  // «Пауза» holds the picture still; slow motion shows in the status line;
  // «Снимок» downloads the picture as it is; «Пауза» again lets it run.
  await page.waitForTimeout(500);
  await setPaused(page, true);
  assert.equal(await page.locator('#status').innerText(), 'Пауза');
  await page.waitForTimeout(100);
  const held = await pictureChecksum(page);
  await page.waitForTimeout(1500);
  assert.equal(await pictureChecksum(page), held, `${name}: the paused picture stands still`);
  await button('Медленнее').tap();
  await button('Медленнее').tap();
  await page.waitForFunction(() => document.getElementById('status').textContent === 'Пауза · Замедление ×¼');
  await button('Быстрее').tap();
  await button('Быстрее').tap();
  await page.waitForFunction(() => document.getElementById('status').textContent === 'Пауза');
  // The plate says so over or beside the picture, outside its canvas.
  await page.locator('#plate').waitFor({ state: 'visible' });
  // «Шаг»: one pass, the picture moves on and stands still again, still paused.
  await button('Шаг').tap();
  await waitForPictureChange(page, held);
  const stepped = await pictureChecksum(page);
  await page.waitForTimeout(1000);
  assert.equal(await pictureChecksum(page), stepped, `${name}: after a step the picture stands still`);
  assert.equal(await page.locator('#pause').getAttribute('aria-pressed'), 'true');
  const [download] = await Promise.all([page.waitForEvent('download'), button('Снимок').tap()]);
  assert.match(download.suggestedFilename(), /^mishen-\d{8}-\d{6}\.png$/);
  assert.equal(await differenceFromPng(page, await readFile(await download.path())), null,
               `${name}: the snapshot is the picture`);
  await setPaused(page, false);
  assert.equal(await page.locator('#status').innerText(), '');
  assert.equal(await page.locator('#plate').isVisible(), false, `${name}: the plate goes with the pause`);
  await waitForPictureChange(page, stepped);

  // The shooting phase: the ALFA line has replaced the demonstration's text
  // (yellow in cells 14-15 of row 28, blanks before), and the airship is back
  // at its left stop (its hull reaches x 18 on y 72 only there).
  await page.waitForFunction(() => {
    const context = document.getElementById('screen').getContext('2d');
    const cells = context.getImageData(104, 432, 16, 16).data;
    let yellow = 0;
    for (let i = 0; i < cells.length; i += 4) yellow += cells[i] === 255 && cells[i + 1] === 255 && cells[i + 2] === 85;
    const hull = context.getImageData(18, 72, 1, 1).data;
    return yellow > 10 && hull[0] === 0 && hull[1] === 0 && hull[2] === 255;
  }, null, { timeout: 90000, polling: 16 });
  await page.waitForTimeout(300);

  // Holding «Вверх» for 2 s: one press, a repeat after about 0.4 s, then
  // about 15 a second; each raises ALFA by half a degree.
  await setPaused(page, true);
  const before = await alfa(page);
  await setPaused(page, false);
  await clearSentKeys(page);
  await touch.down(await middle(button('Вверх')));
  await page.waitForTimeout(2000);
  await touch.up();
  const presses = await page.evaluate(() => window.sentKeys);
  assert.ok(presses.every((p) => p.key === 'ArrowUp'), `${name}: only Up was sent`);
  // 1 + 1 + 1.6 s x 15 = 26, less when a busy machine delays the timers.
  assert.ok(presses.length >= 18 && presses.length <= 30, `${name}: ${presses.length} presses in 2 s`);
  const firstRepeat = presses[1].at - presses[0].at;
  assert.ok(firstRepeat >= 380 && firstRepeat < 1000, `${name}: the first repeat came after ${firstRepeat} ms`);
  await page.waitForTimeout(200);
  await setPaused(page, true);
  const raised = await alfa(page);
  assert.equal(Math.round((raised - before) * 10), 5 * presses.length,
               `${name}: ALFA went from ${before} to ${raised} with ${presses.length} presses`);
  await setPaused(page, false);

  // «Esc» ends the demonstration: the menu again, in the default colours.
  await button('Esc').tap();
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await waitForArea(page, arrowCell(10), white, { least: 8, only: [white, black] });
  assert.deepEqual(problems, [], `${name}: the page reported no errors`);
  await context.close();
}

test('a tablet and a phone go through the lesson with the on-screen keys', { timeout: 150000, concurrency: true }, async (t) => {
  await Promise.all(devices.map((device) => t.test(device.name, { timeout: 150000 }, () => lesson(device))));
});
