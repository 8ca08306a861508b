// What the browser tests and the page benchmarks share: a static server for
// the built page on 127.0.0.1, Debian's Chromium found on PATH and driven by
// playwright-core, reading the canvas back at logical coordinates, comparing
// it with a PNG, the desktop build's picture of a screen, and touches; for a
// test file, the served page and a browser set up before its tests.
import { execFile } from 'node:child_process';
import { createServer } from 'node:http';
import { access, mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import { constants } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const webDir = resolve(here, '..');
export const projectDir = resolve(webDir, '..');

// The built page (make web); MISHEN_WEB_SITE names another folder.
export const siteDir = resolve(process.env.MISHEN_WEB_SITE ?? join(projectDir, 'build', 'web', 'site'));
export const benchDir = resolve(process.env.MISHEN_WEB_BENCH ?? join(projectDir, 'build', 'web', 'bench'));

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// Serves root on an ephemeral port of 127.0.0.1; resolves to { url, close }.
export async function serve(root) {
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
      let file = resolve(root, '.' + path);
      if (file !== root && !file.startsWith(root + sep)) {
        response.writeHead(403).end();
        return;
      }
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', done);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((done) => server.close(done)),
  };
}

// The browser to drive: MISHEN_CHROMIUM, or the first chromium on PATH.
export async function findChromium() {
  if (process.env.MISHEN_CHROMIUM) return process.env.MISHEN_CHROMIUM;
  const names = ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable'];
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    if (!folder) continue;
    for (const name of names) {
      const candidate = join(folder, name);
      try {
        await access(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium), or set MISHEN_CHROMIUM');
}

// Headless Chromium without the background traffic a closed network refuses;
// extra command-line flags after those; its pages in Russian.
export async function launchBrowser(extra = []) {
  const browser = await chromium.launch({
    executablePath: await findChromium(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      ...extra,
    ],
  });
  // The page follows the browser's language: its pages are Russian, as the
  // pictures they are compared with, unless a test asks for another.
  const newContext = browser.newContext.bind(browser);
  browser.newContext = (options = {}) => newContext({ locale: 'ru-RU', ...options });
  const newPage = browser.newPage.bind(browser);
  browser.newPage = (options = {}) => newPage({ locale: 'ru-RU', ...options });
  return browser;
}

// For the test file that calls it: the built page served and a browser
// launched before its tests, both closed after them; the returned object
// holds them (server, browser) while the tests run.
export function servedPageAndBrowser() {
  const shared = { server: undefined, browser: undefined };
  before(async () => {
    shared.server = await serve(siteDir);
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// The canvas's pixels in the rectangle x0..x1, y0..y1 (inclusive, logical
// 640 x 480 coordinates), as "r,g,b" strings row by row.
export async function readPixels(page, x0, y0, x1, y1) {
  return page.evaluate(([x, y, w, h]) => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(x, y, w, h).data;
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push(`${data[i]},${data[i + 1]},${data[i + 2]}`);
    return out;
  }, [x0, y0, x1 - x0 + 1, y1 - y0 + 1]);
}

// Waits until the rectangle holds at least `least` pixels of colour rgb
// ([r, g, b]) and, when `only` is given, nothing but colours from it.
export async function waitForArea(page, [x0, y0, x1, y1], rgb, { least = 1, only, timeout = 15000 } = {}) {
  await page.waitForFunction(([x, y, w, h, colour, least, only]) => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(x, y, w, h).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      const here = [data[i], data[i + 1], data[i + 2]];
      if (here.every((v, k) => v === colour[k])) ++count;
      else if (only && !only.some((c) => c.every((v, k) => v === here[k]))) return false;
    }
    return count >= least;
  }, [x0, y0, x1 - x0 + 1, y1 - y0 + 1, rgb, least, only ?? null], { timeout, polling: 20 });
}

// The canvas that shows the picture: #screen itself at a whole scale that
// fills the room exactly, else the view drawn from it.
export const shownPicture = (page) => page.locator('#area canvas:not([hidden])');

// A new page of the served lesson with the given viewport, taken past the
// title screen (its cyan text on row 28) with Enter to the main menu (its
// brown frame at y 130).
export async function pageAtMenu(site, viewport) {
  const page = await site.browser.newPage({ viewport });
  await page.goto(site.server.url);
  await waitForArea(page, [184, 432, 439, 447], [0, 170, 170], { least: 100 });
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], [170, 85, 0], { least: 201 });
  return page;
}

// Waits for the first picture: the loading message gone.
export async function waitForFirstPicture(page, timeout = 15000) {
  await page.locator('#loading').waitFor({ state: 'hidden', timeout });
}

// A checksum of the canvas's picture, to see whether it changes; run in the page.
function canvasChecksum() {
  const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
  let sum = 0;
  for (let i = 0; i < data.length; i += 4) sum = (sum * 31 + data[i] + 7 * data[i + 1] + 13 * data[i + 2]) >>> 0;
  return sum;
}

export async function pictureChecksum(page) {
  return page.evaluate(canvasChecksum);
}

// Waits until the canvas's picture is no longer the one with checksum held
// (polled from here: the page's content policy allows no evaluated strings).
export async function waitForPictureChange(page, held, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (await pictureChecksum(page) === held) {
    if (Date.now() > deadline) throw new Error(`the picture did not change within ${timeout} ms`);
    await page.waitForTimeout(50);
  }
}

// Compares a PNG (bytes) with the canvas's picture enlarged `factor` times,
// pixel by pixel: null when they are equal, else where they first differ.
export async function differenceFromPng(page, png, factor = 1) {
  return page.evaluate(async ([base64, factor]) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                           { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const width = 640 * factor;
    const height = 480 * factor;
    if (bitmap.width !== width || bitmap.height !== height) return { size: [bitmap.width, bitmap.height] };
    const scratch = document.createElement('canvas');
    scratch.width = width;
    scratch.height = height;
    const context = scratch.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const expected = context.getImageData(0, 0, width, height).data;
    const exact = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = 4 * (y * width + x);
        const j = 4 * (Math.floor(y / factor) * 640 + Math.floor(x / factor));
        for (let k = 0; k < 3; ++k) {
          if (expected[i + k] !== exact[j + k]) {
            return { x, y, png: [...expected.slice(i, i + 3)], canvas: [...exact.slice(j, j + 3)] };
          }
        }
      }
    }
    return null;
  }, [png.toString('base64'), factor]);
}

// The desktop build's picture of a screen (mishen_render SCREEN, with the
// tool's further options such as --variant 7), as PNG bytes. MISHEN_RENDER
// names the tool; make web-test builds it.
export async function renderScreen(screen, options = []) {
  const tool = process.env.MISHEN_RENDER ?? join(projectDir, 'build', 'web', 'host-tools', 'tools', 'mishen_render');
  await access(tool, constants.X_OK).catch(() => {
    throw new Error(`no ${tool}: make web-render builds it, or set MISHEN_RENDER`);
  });
  const folder = await mkdtemp(join(tmpdir(), 'mishen-render-'));
  try {
    const out = join(folder, `${screen}.png`);
    await promisify(execFile)(tool, [screen, out, ...options]);
    return await readFile(out);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// A finger on the page's touch screen (CSS pixel coordinates of the viewport).
export async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    down: ([x, y]) => send('touchStart', [{ x, y }]),
    move: ([x, y]) => send('touchMove', [{ x, y }]),
    up: () => send('touchEnd', []),
  };
}

// The middle of an element, in CSS pixels of the viewport.
export async function middle(locator) {
  const box = await locator.boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// From here on, records every key the page's buttons hand to the program
// (page.evaluate(() => window.sentKeys) reads them: { key, at } in ms).
export async function recordSentKeys(page) {
  await page.waitForFunction(() => window.Module && typeof window.Module.pressKey === 'function');
  await page.evaluate(() => {
    const press = window.Module.pressKey;
    window.sentKeys = [];
    window.Module.pressKey = (key) => {
      window.sentKeys.push({ key, at: performance.now() });
      press(key);
    };
  });
}

// The lines of the screen's text mirror, once the picture has settled.
export async function mirrorLines(page, timeout = 10000) {
  await page.locator('#mirror[aria-busy="false"]').waitFor({ state: 'attached', timeout });
  return page.evaluate(() => [...document.getElementById('mirror').children].map((p) => p.textContent));
}
