// How the page presents the picture: only the rectangles a new picture
// changed go onto the canvas and into the enlarged or reduced view, yet after
// the demonstration (new rectangles every pass, its own colours) both hold
// exactly the desktop build's menu; a picture that did not change puts and
// draws nothing at all; and enlarged by a fraction the picture is either
// even (each of its pixels the same block of device pixels, in a margin) or
// the whole-factor enlargement stretched smoothly by the rest.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { differenceFromPng, pageAtMenu, renderScreen, servedPageAndBrowser, waitForArea } from './support.mjs';

const white = [255, 255, 255];
const black = [0, 0, 0];
const brown = [170, 85, 0];
const brightBlue = [0, 0, 255];  // colour 0 during the demonstration
const arrowOnFirstEntry = [184, 144, 191, 159];

let menu;
before(async () => {
  menu = await renderScreen('menu');
});
const site = servedPageAndBrowser();

// Counts the page's own puts and draws onto its canvases (window.canvasCalls).
function countCanvasCalls() {
  window.canvasCalls = 0;
  const context = CanvasRenderingContext2D.prototype;
  for (const name of ['putImageData', 'drawImage']) {
    const original = context[name];
    context[name] = function (...args) {
      if (this.canvas.id === 'screen' || this.canvas.id === 'view') ++window.canvasCalls;
      return original.apply(this, args);
    };
  }
}

// A page at the menu again after two seconds of the demonstration.
async function menuAfterDemonstration(viewport, deviceScaleFactor = 1) {
  const context = await site.browser.newContext({ viewport, deviceScaleFactor });
  await context.addInitScript(countCanvasCalls);
  const page = await pageAtMenu({ browser: context, server: site.server }, viewport);
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await waitForArea(page, [0, 0, 639, 15], brightBlue, { least: 1000 });
  await page.waitForTimeout(2000);
  await page.keyboard.press('Escape');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await waitForArea(page, arrowOnFirstEntry, white, { least: 8, only: [white, black] });
  await page.waitForTimeout(300);
  return { page, context };
}

// Where the shown view first differs from the picture drawn afresh onto a
// canvas of its size as the page draws it (sharp at a whole factor, smooth
// below the raster's size); null when they are equal.
const viewDifference = (page) => page.evaluate(() => {
  const view = document.getElementById('view');
  if (view.hidden) return 'the view is not shown';
  const fresh = document.createElement('canvas');
  fresh.width = view.width;
  fresh.height = view.height;
  const context = fresh.getContext('2d', { alpha: false });
  context.imageSmoothingEnabled = view.width < 640;
  context.imageSmoothingQuality = 'high';
  context.drawImage(document.getElementById('screen'), 0, 0, fresh.width, fresh.height);
  const expected = context.getImageData(0, 0, fresh.width, fresh.height).data;
  const shown = view.getContext('2d').getImageData(0, 0, view.width, view.height).data;
  for (let i = 0; i < expected.length; i += 4) {
    for (let k = 0; k < 3; ++k) {
      if (expected[i + k] !== shown[i + k]) {
        const pixel = i / 4;
        return { x: pixel % view.width, y: Math.floor(pixel / view.width), view: [...shown.slice(i, i + 3)],
                 fresh: [...expected.slice(i, i + 3)] };
      }
    }
  }
  return null;
});

test('after the demonstration the canvas and the enlarged view hold the desktop\'s menu; the still menu costs nothing',
     { timeout: 60000 }, async () => {
  // Twice the raster and a smooth remainder in this viewport (twice alone
  // would fill under 80 % of the room): the view is 1280 x 960.
  const { page, context } = await menuAfterDemonstration({ width: 1700, height: 1300 });
  assert.deepEqual(await page.evaluate(() => [document.getElementById('view').width, document.getElementById('view').hidden]),
                   [1280, false]);
  assert.equal(await differenceFromPng(page, menu), null, 'the canvas is the desktop\'s menu');
  assert.equal(await viewDifference(page), null, 'the view is the canvas enlarged twice');
  const before = await page.evaluate(() => window.canvasCalls);
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => window.canvasCalls) - before, 0, 'no put or draw while the menu stands still');
  await context.close();
});

test('after the demonstration the reduced view holds the canvas reduced smoothly, every row of it', { timeout: 60000 }, async () => {
  const { page, context } = await menuAfterDemonstration({ width: 600, height: 400 });
  assert.ok(await page.evaluate(() => document.getElementById('view').width) < 640, 'the picture is reduced');
  assert.equal(await differenceFromPng(page, menu), null, 'the canvas is the desktop\'s menu');
  assert.equal(await viewDifference(page), null, 'the view is the canvas reduced afresh');
  await context.close();
});

// The shown canvas's box and the picture's room (#area) in device pixels of
// the page's screenshots, and the id of the shown canvas.
const shownBoxes = (page) => page.evaluate(() => {
  const ratio = window.devicePixelRatio;
  const device = (r) => ({ x: r.x * ratio, y: r.y * ratio, width: r.width * ratio, height: r.height * ratio });
  const canvas = [...document.querySelectorAll('#area canvas')].find((c) => !c.hidden);
  return { id: canvas.id, canvas: device(canvas.getBoundingClientRect()),
           area: device(document.getElementById('area').getBoundingClientRect()) };
});

// Where a screenshot (PNG bytes, device pixels) first differs, inside the
// box, from the canvas's picture with each pixel a factor x factor block;
// null when every block is whole and of its pixel's colour. The browser
// places the box on whole pixels as it rounds; the blocks are looked for
// within two device pixels of it each way.
const blockDifference = (page, png, box, factor) => page.evaluate(async ([base64, box, factor]) => {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                         { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const scratch = document.createElement('canvas');
  scratch.width = bitmap.width;
  scratch.height = bitmap.height;
  const context = scratch.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  const shot = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
  const exact = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
  const firstDifference = (left, top) => {
    for (let y = 0; y < 480 * factor; ++y) {
      for (let x = 0; x < 640 * factor; ++x) {
        const i = 4 * ((top + y) * bitmap.width + left + x);
        const j = 4 * (Math.floor(y / factor) * 640 + Math.floor(x / factor));
        for (let k = 0; k < 3; ++k) {
          if (shot[i + k] !== exact[j + k]) {
            return { x: left + x, y: top + y, shot: [...shot.slice(i, i + 3)], canvas: [...exact.slice(j, j + 3)] };
          }
        }
      }
    }
    return null;
  };
  const [left, top] = [Math.round(box.x), Math.round(box.y)];
  let first = null;
  for (let dy = -2; dy <= 2; ++dy) {
    for (let dx = -2; dx <= 2; ++dx) {
      if (left + dx < 0 || top + dy < 0 || left + dx + 640 * factor > bitmap.width ||
          top + dy + 480 * factor > bitmap.height) continue;
      const difference = firstDifference(left + dx, top + dy);
      if (!difference) return null;
      if (dx === 0 && dy === 0) first = difference;
    }
  }
  return first ?? 'the box lies outside the screenshot';
}, [png.toString('base64'), box, factor]);

// Puts in the shown canvas's place (or takes away again) a canvas drawn as
// the page drew an enlarged picture before it had even pixels: the whole
// factor nearest-neighbour, filling the room, stretched smoothly by the rest.
const swapForSmoothView = (page, on) => page.evaluate(async (on) => {
  const area = document.getElementById('area');
  if (on) {
    const shown = [...area.querySelectorAll('canvas')].find((c) => !c.hidden);
    const factor = Math.floor(area.getBoundingClientRect().width * window.devicePixelRatio / 640);
    const smooth = document.createElement('canvas');
    smooth.width = 640 * factor;
    smooth.height = 480 * factor;
    const context = smooth.getContext('2d', { alpha: false });
    context.imageSmoothingEnabled = false;
    context.drawImage(document.getElementById('screen'), 0, 0, smooth.width, smooth.height);
    Object.assign(smooth.style, { left: '0px', top: '0px', width: area.style.width, height: area.style.height });
    smooth.className = 'smooth-view';
    smooth.dataset.instead = shown.id;
    shown.hidden = true;
    area.appendChild(smooth);
  } else {
    const smooth = area.querySelector('.smooth-view');
    document.getElementById(smooth.dataset.instead).hidden = false;
    smooth.remove();
  }
  await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
}, on);

test('enlarged by a fraction the shown picture has even pixels where its whole factor fills the room, else is the ' +
     'smooth stretch of that factor; the still menu costs nothing either way', { timeout: 120000 }, async () => {
  // The room's width in device pixels (4:3 above the lines) at these
  // viewports: 1368 (2 x 640 is 94 % of it), 1296 at 1.25 device pixels a
  // CSS pixel (99 %), 968 (1 x 640 is 66 %) and 1636 (2 x 640 is 78 %).
  const cases = [
    { name: '1400 x 1100', viewport: { width: 1400, height: 1100 }, scale: 1, even: 2 },
    { name: '1100 x 850 at 1.25', viewport: { width: 1100, height: 850 }, scale: 1.25, even: 2 },
    { name: '1000 x 800', viewport: { width: 1000, height: 800 }, scale: 1, even: null, shows: 'screen' },
    { name: '1700 x 1300', viewport: { width: 1700, height: 1300 }, scale: 1, even: null, shows: 'view' },
  ];
  for (const { name, viewport, scale, even, shows } of cases) {
    const { page, context } = await menuAfterDemonstration(viewport, scale);
    assert.equal(await differenceFromPng(page, menu), null, `${name}: the canvas is the desktop's menu`);
    const before = await page.evaluate(() => window.canvasCalls);
    await page.waitForTimeout(1000);
    assert.equal(await page.evaluate(() => window.canvasCalls) - before, 0, `${name}: no put or draw in a still second`);
    const boxes = await shownBoxes(page);
    const shot = await page.screenshot();
    if (even) {
      assert.equal(boxes.id, 'screen', `${name}: the canvas itself is shown`);
      const { canvas, area } = boxes;
      assert.deepEqual([canvas.width, canvas.height].map(Math.round), [640 * even, 480 * even],
                       `${name}: the picture ${even} times the raster`);
      const margins = [canvas.x - area.x, area.x + area.width - canvas.x - canvas.width,
                       canvas.y - area.y, area.y + area.height - canvas.y - canvas.height];
      assert.ok(margins.every((m) => m >= -0.5) && Math.abs(margins[0] - margins[1]) <= 1.5 &&
                Math.abs(margins[2] - margins[3]) <= 1.5, `${name}: in the middle of the room (margins ${margins})`);
      assert.equal(await blockDifference(page, shot, canvas, even), null, `${name}: every pixel a whole block`);
    } else {
      assert.equal(boxes.id, shows, `${name}: the canvas shown`);
      await swapForSmoothView(page, true);
      const smooth = await page.screenshot();
      await swapForSmoothView(page, false);
      assert.ok(shot.equals(smooth), `${name}: the ${boxes.id} shown as the whole factor stretched smoothly`);
    }
    await context.close();
  }
});
