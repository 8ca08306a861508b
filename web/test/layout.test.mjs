// How large and how sharp the page shows the picture: on the screens schools
// have it fills the room left by the buttons and the lines under it, the
// buttons never cover it, a whole factor that fills the room exactly is the
// plain nearest-neighbour enlargement, and a picture below the raster's size
// is reduced smoothly, so that no line of it is dropped.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  differenceFromPng, pageAtMenu, servedPageAndBrowser, shownPicture, waitForArea, waitForFirstPicture,
} from './support.mjs';

const brown = [170, 85, 0];
const cyan = [0, 170, 170];

const site = servedPageAndBrowser();

// The boxes of the shown picture, the button strip and the lines under the
// picture (null when not shown), and the viewport.
async function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      if (!element || !element.offsetParent) return null;
      const r = element.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    const picture = [...document.querySelectorAll('#area canvas')].find((c) => !c.hidden);
    return {
      picture: box(picture),
      pad: box(document.getElementById('pad')),
      status: box(document.getElementById('status')),
      keys: box(document.getElementById('keys')),
      buttons: [...document.querySelectorAll('#pad button')].map(box).filter(Boolean),
      width: document.documentElement.clientWidth,
      height: document.documentElement.clientHeight,
    };
  });
}

const overlap = (a, b) => a && b && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                          b.y < a.y + a.height;

// The picture fills at least 90 % of the limiting side of the room the
// buttons and the lines leave it, keeps 4:3, stays inside the viewport, and
// nothing else covers it; every button is at least 48 CSS px each way.
function checkFill(shape, name) {
  const { picture, pad, status, keys, buttons, width, height } = shape;
  assert.ok(picture, `${name}: a picture is shown`);
  const portrait = height > width;
  const lines = (status?.height ?? 0) + (keys?.height ?? 0);
  const room = {
    width: width - (pad && !portrait ? pad.width : 0),
    height: height - lines - (pad && portrait ? pad.height : 0),
  };
  const widthLimited = room.width * 3 / 4 <= room.height;
  const filled = widthLimited ? picture.width / room.width : picture.height / room.height;
  assert.ok(filled >= 0.9, `${name}: the picture ${picture.width} x ${picture.height} fills ` +
            `${(100 * filled).toFixed(1)} % of the ${widthLimited ? 'width' : 'height'} of its room ` +
            `${room.width} x ${room.height}`);
  assert.ok(Math.abs(picture.width * 3 - picture.height * 4) <= 4, `${name}: the picture is 4:3`);
  assert.ok(picture.x >= 0 && picture.y >= 0 && picture.x + picture.width <= width + 0.5 &&
            picture.y + picture.height <= height + 0.5, `${name}: the picture lies inside the viewport`);
  for (const [what, other] of [['the buttons', pad], ['the status line', status], ['the key line', keys]]) {
    assert.ok(!overlap(picture, other), `${name}: ${what} do not cover the picture`);
  }
  for (const button of buttons) {
    assert.ok(button.width >= 48 && button.height >= 48, `${name}: a button is ${button.width} x ${button.height}`);
  }
}

test('the picture fills the room on the screens schools have', { timeout: 90000 }, async () => {
  const viewports = [
    { width: 1920, height: 953, touch: false },  // Full HD, browser maximised
    { width: 1366, height: 657, touch: false },  // laptop
    { width: 1280, height: 689, touch: false },  // projector
    { width: 1024, height: 768, touch: true },   // tablet
    { width: 390, height: 844, touch: true },    // phone
    { width: 844, height: 390, touch: true },    // phone held sideways
  ];
  for (const { width, height, touch } of viewports) {
    const name = `${width} x ${height}`;
    const context = await site.browser.newContext({ viewport: { width, height }, hasTouch: touch, isMobile: touch });
    const page = await context.newPage();
    await page.goto(site.server.url);
    await waitForFirstPicture(page);
    const pad = page.locator('#pad');
    // The buttons are there from the start on a touch screen; elsewhere after
    // the first press of a pointer.
    assert.equal(await pad.isVisible(), touch, `${name}: buttons before any press`);
    checkFill(await layout(page), name);
    if (width > height && height < 500) {
      // Sideways on a phone: the picture at least 90 % of the screen's height,
      // the key line one line (14 px text and 4 px padding above and below).
      const { picture, keys } = await layout(page);
      assert.ok(picture.height >= 0.9 * height, `${name}: the picture is ${picture.height} high`);
      assert.ok(keys.height <= 30, `${name}: the key line is ${keys.height} high: it wraps`);
    }
    if (!touch) {
      await page.mouse.click(5, 5);
      await pad.waitFor({ state: 'visible' });
      checkFill(await layout(page), `${name} with the buttons`);
    }
    await context.close();
  }
});

test('a mouse press on «Ввод» acts at once, without waiting for the release', { timeout: 30000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1366, height: 657 } });
  await page.goto(site.server.url);
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  assert.equal(await page.locator('#pad').isVisible(), false, 'no buttons before a press');
  await page.mouse.click(5, 5);
  const enter = page.getByRole('button', { name: 'Ввод', exact: true });
  const box = await enter.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await page.mouse.up();
  await page.close();
});

test('a whole factor that fills the room is the exact enlargement', { timeout: 30000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1280, height: 1200 } });
  await page.goto(site.server.url);
  await waitForFirstPicture(page);
  // Room for exactly twice the raster: 1280 wide, 960 high above the lines.
  const { status, keys } = await layout(page);
  await page.setViewportSize({ width: 1280, height: 960 + Math.ceil(status.height + keys.height) });
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  const box = await shownPicture(page).boundingBox();
  assert.deepEqual([box.width, box.height], [1280, 960]);
  // The menu stands still: what the page shows is the canvas, each pixel 2 x 2.
  const shot = await page.screenshot({ clip: box });
  assert.equal(await differenceFromPng(page, shot, 2), null);
  await page.close();
});

test('below the raster\'s size the picture is reduced smoothly, every line kept', { timeout: 30000 }, async () => {
  const page = await pageAtMenu(site, { width: 600, height: 400 });
  await page.waitForTimeout(200);
  // The menu's frame: one-pixel brown lines, across at these y (x 170-370)
  // and down at these x (y 130-300).
  const across = [130, 165, 200, 232, 265, 300];
  const down = [170, 210, 370];
  const result = await page.evaluate(([across, down]) => {
    const view = [...document.querySelectorAll('#area canvas')].find((c) => !c.hidden);
    const { width, height } = view;
    const data = view.getContext('2d').getImageData(0, 0, width, height).data;
    const at = (x, y) => data.slice(4 * (y * width + x), 4 * (y * width + x) + 3);
    // Some brown in it: red clearly above blue, green about half the red.
    const brownish = ([r, g, b]) => r >= 30 && r - b >= 30 && Math.abs(2 * g - r) <= r / 3 + 8;
    const s = width / 640;
    const lineShown = (fixed, from, to, isRow) => {
      // Within a pixel of where the line falls, one row (column) brown along 80 % of it.
      for (let d = -1; d <= 1; ++d) {
        const c = Math.round(fixed * s) + d;
        let count = 0;
        let total = 0;
        for (let v = Math.ceil((from + 5) * s); v <= Math.floor((to - 5) * s); ++v, ++total) {
          if (brownish(isRow ? at(v, c) : at(c, v))) ++count;
        }
        if (count >= 0.8 * total) return true;
      }
      return false;
    };
    const palette = new Set(['0,0,0', '0,0,170', '0,170,0', '0,170,170', '170,0,0', '170,0,170', '170,85,0',
                             '170,170,170', '85,85,85', '85,85,255', '85,255,85', '85,255,255', '255,85,85',
                             '255,85,255', '255,255,85', '255,255,255']);
    let blended = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (!palette.has(`${data[i]},${data[i + 1]},${data[i + 2]}`)) ++blended;
    }
    return {
      width,
      cssWidth: view.getBoundingClientRect().width,
      missing: [...across.filter((y) => !lineShown(y, 170, 370, true)).map((y) => `y ${y}`),
                ...down.filter((x) => !lineShown(x, 130, 300, false)).map((x) => `x ${x}`)],
      blended,
    };
  }, [across, down]);
  assert.ok(result.width < 640, `the picture is shown ${result.width} pixels wide`);
  assert.equal(result.width, result.cssWidth, 'drawn at the size shown');
  assert.deepEqual(result.missing, [], 'every line of the frame is shown');
  assert.ok(result.blended > 100, `blended colours appear (${result.blended} pixels)`);
  await page.close();
});

test('«Во весь экран» fills the screen without the lines, the plate tells a pause, and back; hidden where the browser cannot', { timeout: 30000 }, async () => {
  const tablet = { viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true };
  const context = await site.browser.newContext(tablet);
  const page = await context.newPage();
  await page.goto(site.server.url);
  await waitForFirstPicture(page);
  const full = page.getByRole('button', { name: 'Во весь экран', exact: true });
  await full.tap();
  await page.waitForFunction(() => document.fullscreenElement !== null);
  assert.equal(await full.getAttribute('aria-pressed'), 'true');
  const shape = await layout(page);
  assert.deepEqual([shape.keys, shape.status], [null, null], 'no lines in full screen');
  checkFill(shape, 'full screen');
  // With the status line gone the plate tells the pause, outside the picture's canvas.
  const pause = page.getByRole('button', { name: 'Пауза', exact: true });
  await pause.tap();
  await page.locator('#plate').waitFor({ state: 'visible' });
  await pause.tap();
  await page.locator('#plate').waitFor({ state: 'hidden' });
  await full.tap();
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.locator('#keys').waitFor({ state: 'visible' });
  assert.equal(await full.getAttribute('aria-pressed'), 'false');
  await context.close();

  const unable = await site.browser.newContext(tablet);
  await unable.addInitScript(() => {
    for (const name of ['fullscreenEnabled', 'webkitFullscreenEnabled']) {
      Object.defineProperty(Document.prototype, name, { get: () => false });
    }
  });
  const other = await unable.newPage();
  await other.goto(site.server.url);
  await other.locator('#pad').waitFor({ state: 'visible' });
  assert.equal(await other.getByRole('button', { name: 'Во весь экран', exact: true }).count(), 0);
  await unable.close();
});
