// How the page presents the picture: only the rectangles a new picture
// changed go onto the canvas and into the enlarged or reduced view, yet after
// the demonstration (new rectangles every pass, its own colours) both hold
// exactly the desktop build's menu; and a picture that did not change puts
// and draws nothing at all.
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
async function menuAfterDemonstration(viewport) {
  const context = await site.browser.newContext({ viewport });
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
  // Twice the raster and a smooth remainder in this viewport: the view is 1280 x 960.
  const { page, context } = await menuAfterDemonstration({ width: 1400, height: 1100 });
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
