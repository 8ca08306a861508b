// The page's benchmarks (make web-bench), printed, never asserted: the time
// from navigation to the title screen's first frame on the canvas, the gzipped
// size of what the browser loads, and the demonstration's pass interval in
// the browser over 600 passes (the mishen_pace build). Targets: first frame
// under 300 ms, under 200 KB gzipped in all, mean interval 16.7 ± 0.5 ms and
// no pass over 33 ms.
import { readFile, readdir } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { benchDir, launchBrowser, serve, siteDir } from '../test/support.mjs';

const loads = 10;

// Notes when the page first puts a picture on the canvas, and whether the
// title's first line (row 6, x 208-415) is on it then.
function watchFirstFrame() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  window.firstFrame = null;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = put.apply(this, args);
    if (window.firstFrame === null) {
      const at = performance.now();
      const row = this.getImageData(208, 80, 208, 16).data;
      let white = 0;
      for (let i = 0; i < row.length; i += 4) if (row[i] === 255 && row[i + 1] === 255 && row[i + 2] === 255) ++white;
      window.firstFrame = { at, titleWhitePixels: white };
    }
    return result;
  };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

async function firstFrame(browser, url) {
  const times = [];
  let titleShown = true;
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
    await context.addInitScript(watchFirstFrame);
    const page = await context.newPage();
    await page.goto(url);
    const frame = await (await page.waitForFunction(() => window.firstFrame, null, { timeout: 10000 })).jsonValue();
    times.push(frame.at);
    titleShown &&= frame.titleWhitePixels > 100;
    await context.close();
  }
  return { times, titleShown };
}

async function sizes() {
  const out = {};
  for (const name of (await readdir(siteDir)).sort()) {
    const bytes = await readFile(join(siteDir, name));
    out[name] = { bytes: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
  }
  return out;
}

async function pace(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1100 } });
  const result = new Promise((resolve, reject) => {
    page.on('console', (message) => {
      const text = message.text();
      if (text.startsWith('pace ')) resolve(JSON.parse(text.slice(5)));
    });
    page.on('pageerror', reject);
  });
  await page.goto(url);
  const timeout = new Promise((_, reject) => setTimeout(() => reject(new Error('no pace result in 60 s')), 60000));
  const figures = await Promise.race([result, timeout]);
  await page.close();
  return figures;
}

const site = await serve(siteDir);
const bench = await serve(benchDir);
const browser = await launchBrowser();
try {
  const frame = await firstFrame(browser, site.url);
  const size = await sizes();
  const runs = [await pace(browser, bench.url), await pace(browser, bench.url)];

  const total = Object.values(size).reduce((sum, s) => sum + s.gzipped, 0);
  console.log(`first frame of the title screen, ${loads} loads: median ${median(frame.times).toFixed(1)} ms, ` +
              `worst ${Math.max(...frame.times).toFixed(1)} ms (target < 300 ms)` +
              (frame.titleShown ? '' : '  [the first frame lacked the title!]'));
  for (const [name, s] of Object.entries(size)) {
    console.log(`${name}: ${s.bytes} bytes, ${s.gzipped} gzipped`);
  }
  console.log(`loaded in all: ${total} bytes gzipped = ${(total / 1024).toFixed(1)} KB (target < 200 KB)`);
  for (const run of runs) {
    console.log(`pass interval over ${run.passes} passes: mean ${run.meanMs.toFixed(3)} ms, ` +
                `worst ${run.worstMs.toFixed(3)} ms, ${run.over33} over 33 ms (target 16.7 ± 0.5, none over 33)`);
  }
} finally {
  await browser.close();
  await site.close();
  await bench.close();
}
