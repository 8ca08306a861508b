// What the browser test and the page benchmarks share: a static server for
// the built page on 127.0.0.1, Debian's Chromium found on PATH and driven by
// playwright-core, and reading the canvas back at logical coordinates.
import { createServer } from 'node:http';
import { access, readFile, stat } from 'node:fs/promises';
import { constants } from 'node:fs';
import { delimiter, dirname, extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const webDir = resolve(here, '..');
export const projectDir = resolve(webDir, '..');

// The built page (make web); MISHEN_WEB_SITE names another folder.
export const siteDir = resolve(process.env.MISHEN_WEB_SITE ?? join(projectDir, 'build-web', 'site'));
export const benchDir = resolve(process.env.MISHEN_WEB_BENCH ?? join(projectDir, 'build-web', 'bench'));

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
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

// Headless Chromium without the background traffic a closed network refuses.
export async function launchBrowser() {
  return chromium.launch({
    executablePath: await findChromium(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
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
