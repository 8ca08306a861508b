// The lesson's page in a real Chromium: the title screen, the main menu's
// pixels on the canvas, the arrow moving, the short statement's plotted
// column, and the end of the program through "Выход" and "Да!"; the screen's
// text for screen readers; the classroom keys on the keyboard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { mirrorLines, pageAtMenu, pictureChecksum, readPixels, servedPageAndBrowser, siteDir, waitForArea } from './support.mjs';

// Shown colours of the default palette (6-bit entries scaled to 8 bits).
const black = [0, 0, 0];
const green = [0, 170, 0];
const cyan = [0, 170, 170];
const brown = [170, 85, 0];
const white = [255, 255, 255];
const brightBlue = [0, 0, 255];  // attribute 0 during the demonstration
const same = (a, b) => a === b.join(',');

// Text cell rows in pixels: row r covers y 16(r - 1) .. 16r - 1.
const rowBand = (row) => [16 * (row - 1), 16 * row - 1];
// The menu's arrow cell, column 24 (x 184-191), on a text row.
const arrowCell = (row) => [184, rowBand(row)[0], 191, rowBand(row)[1]];

const site = servedPageAndBrowser();

test('the page runs the lesson from the title screen to the end of the program', { timeout: 90000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1400, height: 1100 } });
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });

  // ?scale=integer: the whole-number display, twice in this viewport.
  await page.goto(site.server.url + '?scale=integer');
  assert.equal(await page.title(), 'Мишень — урок физики: выстрел из пушки по падающей бомбе');
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'screen', 'the canvas has the focus');
  assert.match(await page.locator('#keys').innerText(), /Стрелки вверх\/вниз — выбор, Enter — действие, Esc — выход из демонстрации/);

  // Title screen: its cyan prompt on row 28 from column 24 (x 184-439), then Enter opens the menu.
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  // The program has read the address by its first picture: the picture is
  // shown at a whole multiple of 640 x 480, twice in this viewport.
  const box = await page.locator('#screen').boundingBox();
  assert.deepEqual([box.width, box.height], [1280, 960]);
  await page.keyboard.press('Enter');

  // Main menu (the title screen has white text in the arrow's cell too, but no
  // brown line): the frame, then the white arrow alone in column 24 of row 10.
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await waitForArea(page, arrowCell(10), white, { least: 8, only: [white, black] });
  const top = await readPixels(page, 169, 130, 371, 130);
  assert.ok(top.slice(1, -1).every((p) => same(p, brown)), 'the frame line at y 130 is brown from x 170 to 370');
  assert.ok(!same(top[0], brown) && !same(top[top.length - 1], brown), 'the frame line ends at x 170 and 370');
  const help = await readPixels(page, 0, 0, 639, 15);
  assert.ok(help.filter((p) => same(p, cyan)).length > 200, 'the help line on row 1 is cyan');
  assert.ok(help.every((p) => same(p, cyan) || same(p, black)), 'row 1 holds only the cyan help line');

  // Down moves the arrow two rows, to "Краткое условие".
  await page.keyboard.press('ArrowDown');
  await waitForArea(page, arrowCell(12), white, { least: 8, only: [white, black] });
  assert.ok((await readPixels(page, ...arrowCell(10))).every((p) => same(p, black)), 'the arrow left row 10');

  // The short statement: the bomb's dots fill the column x = 420 from y 140 to 228.
  await page.keyboard.press('Enter');
  await waitForArea(page, [420, 140, 420, 228], green, { least: 89 });
  assert.ok(!same((await readPixels(page, 420, 229, 420, 229))[0], green), 'the column ends at y 228');

  // Enter returns to the menu, arrow on the first entry again.
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await waitForArea(page, arrowCell(10), white, { least: 8, only: [white, black] });

  // Up wraps to "Выход"; Enter opens the exit confirmation (brown top line at y 120 to x 450).
  await page.keyboard.press('ArrowUp');
  await waitForArea(page, arrowCell(18), white, { least: 8, only: [white, black] });
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 120, 450, 120], brown, { least: 281 });
  await waitForArea(page, arrowCell(11), white, { least: 8, only: [white, black] });

  // Enter on "Да!": the screen is cleared and the page says the program has ended.
  await page.keyboard.press('Enter');
  await page.locator('#ended').waitFor({ state: 'visible', timeout: 15000 });
  assert.match(await page.locator('#ended').innerText(), /Программа завершена/);
  assert.equal(await page.locator('body').getAttribute('data-status'), '0');
  const screen = await readPixels(page, 0, 0, 639, 479);
  assert.ok(screen.every((p) => same(p, black)), 'the screen is cleared at the end');
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'again', 'the start-again button has the focus');

  assert.deepEqual(problems, [], 'the page reported no errors');
  await page.close();
});

test('the page also runs opened from a file', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 800, height: 600 } });
  await page.goto(pathToFileURL(join(siteDir, 'index.html')).href + '?scale=integer');
  // The title screen's cyan prompt on row 28; the picture at scale 1 in this viewport.
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  const box = await page.locator('#screen').boundingBox();
  assert.deepEqual([box.width, box.height], [640, 480]);
  await page.close();
});

test('Esc leaves the demonstration for the menu with the default palette', { timeout: 60000 }, async () => {
  const page = await pageAtMenu(site, { width: 1400, height: 1100 });
  // "Демонстрация" is the fourth entry, three rows of two below the first.
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
  await waitForArea(page, arrowCell(16), white, { least: 8, only: [white, black] });
  await page.keyboard.press('Enter');
  // The run shows colour 0 as bright blue: the backgrounds of its texts on row 1.
  await waitForArea(page, [0, 0, 639, 15], brightBlue, { least: 1000 });
  await page.keyboard.press('Escape');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await waitForArea(page, arrowCell(10), white, { least: 8, only: [white, black] });
  const help = await readPixels(page, 0, 0, 639, 15);
  assert.ok(help.every((p) => same(p, cyan) || same(p, black)), 'row 1 is the menu\'s again, in the default colours');
  await page.close();
});

test('Shift alone ends the title screen\'s quiet wait', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 800, height: 600 } });
  await page.goto(site.server.url);
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  // The sky is complete once the picture has stopped changing for a while;
  // the quiet wait of five seconds has begun then.
  const checksum = () => pictureChecksum(page);
  let last = await checksum();
  let stableSince = Date.now();
  while (Date.now() - stableSince < 600) {
    await page.waitForTimeout(100);
    const now = await checksum();
    if (now !== last) {
      last = now;
      stableSince = Date.now();
    }
  }
  const pressed = Date.now();
  await page.keyboard.press('Shift');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201, timeout: 10000 });
  // Well before the wait would have run out by itself.
  assert.ok(Date.now() - pressed < 3000, 'the menu came on the Shift press');
  await page.close();
});

test('the screen\'s text is there for screen readers while the full statement is shown', { timeout: 60000 }, async () => {
  const page = await pageAtMenu(site, { width: 1024, height: 768 });
  await page.keyboard.press('Enter');
  // The statement's lines as the screen shows them (V0 is drawn, not printed).
  const statement = [
    'С неподвижно зависшего над землей дирижабля',
    'сброшена вниз бомба без начальной скорости.',
    'В этот же момент с земли производится выст-',
    'рел из неподвижного орудия по бомбе. Высота',
    'дирижабля над землей h=2880 м. Начальная',
    'скорость снаряда    =180 м/с. Расстояние',
    'по горизонтали от орудия до дирижабля L=',
    '=4230 м. Определить начальный угол движения',
    'снаряда, при котором бомба будет поражена в',
    'воздухе.',
    'Для выхода в меню нажмите Enter.',
  ];
  await page.waitForFunction((count) => document.getElementById('mirror').children.length === count,
                             statement.length, { timeout: 10000 });
  assert.deepEqual((await mirrorLines(page)).map((line) => line.trim()), statement);
  const mirror = page.locator('#mirror');
  assert.equal(await mirror.getAttribute('aria-live'), 'polite');
  const box = await mirror.boundingBox();
  assert.ok(box.width <= 1 && box.height <= 1, 'sighted users do not see it');
  // Back in the menu the text is the menu's.
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('mirror').textContent.includes('Демонстрация'));
  const menu = (await mirrorLines(page)).join('\n');
  assert.ok(!menu.includes('дирижабля'), 'the statement is gone');
  assert.match(menu, /Краткое условие/);
  await page.close();
});

test('the classroom keys change the clock and never reach the lesson', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1024, height: 768 } });
  await page.goto(site.server.url);
  assert.match(await page.locator('#keys').innerText(), /Пробел — пауза, «\.» — шаг, «−» и «\+» — медленнее и быстрее, F1 — все клавиши/);
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  // The title screen's quiet wait of five seconds, which any key press ends.
  let last = await pictureChecksum(page);
  let stableSince = Date.now();
  while (Date.now() - stableSince < 600) {
    await page.waitForTimeout(100);
    const now = await pictureChecksum(page);
    if (now !== last) {
      last = now;
      stableSince = Date.now();
    }
  }
  const status = page.locator('#status');
  const statusIs = (text) => page.waitForFunction((text) => document.getElementById('status').textContent === text,
                                                  text, { timeout: 5000 });
  await page.keyboard.press('-');
  await statusIs('Замедление ×½');
  await page.keyboard.press('=');
  await statusIs('');
  // A held Space (the keyboard repeating it) pauses once.
  for (let i = 0; i < 2; ++i) await page.keyboard.down('Space');
  await page.keyboard.up('Space');
  await statusIs('Пауза');
  await page.waitForTimeout(200);
  assert.equal(await status.innerText(), 'Пауза');
  // Enter while paused is dropped, not kept for later.
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1000);
  await page.keyboard.press('Space');
  await statusIs('');
  await page.waitForTimeout(1500);
  const frame = await readPixels(page, 250, 130, 250, 130);
  assert.notEqual(frame[0], brown.join(','), 'none of those keys ended the wait');
  assert.equal(await status.innerText(), '');
  // The wait runs out by itself, later by the time it was paused.
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201, timeout: 10000 });
  assert.equal(await page.locator('#pad').isVisible(), false, 'a keyboard user sees no on-screen keys');
  await page.close();
});
