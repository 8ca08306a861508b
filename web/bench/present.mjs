// What the page costs to show the lesson (make web-bench-present), printed,
// never asserted: in Debian's Chromium with --disable-gpu (software
// compositing, as on a school PC without a working graphics driver) at
// 800 x 600, 1920 x 1080 and 3840 x 2160, for 10 s of the demonstration and
// 10 s of the menu, the CPU of the renderer and GPU processes as a share of
// one core (from /proc/<pid>/stat of the browser's child processes), the
// frames the page presented, the pixels it put and drew, and the program's
// passes (its sleeps) with the longest interval between two of them.
// Targets: the demonstration under 10 % of a core for renderer and GPU
// together at 1920 x 1080 and under 20 % at 3840 x 2160, the menu under 1 %,
// passes 1/60 s apart and none over 33 ms.
//
// Beside the lesson, at each size, the browser's own floor ("bare page"): a
// page that holds nothing but one 640 x 480 canvas, shown as large as the
// lesson's picture, and changes one of its pixels every 1/60 s. No page that
// shows a new picture 60 times a second can cost less than that.
//
//   node bench/present.mjs [--runs N] [--sizes 1920x1080,...] [NAME=SITE_FOLDER ...]
//
// Several builds of the page (e.g. before=/tmp/old-site after=../build/web/site)
// are measured in turn at each size, so that they share the machine's load;
// with none, the built page (MISHEN_WEB_SITE, else build/web/site). The
// figures of each are the medians over the runs.
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchBrowser, pageAtMenu, serve, siteDir, waitForArea } from '../test/support.mjs';

const allViewports = [
  { width: 800, height: 600 },
  { width: 1920, height: 1080 },
  { width: 3840, height: 2160 },
];
const measuredSeconds = 10;
const settleSeconds = 1;
const brown = [170, 85, 0];
const brightBlue = [0, 0, 255];  // colour 0 during the demonstration
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim()) || 100;

function parseArguments(argv) {
  let runs = 3;
  let viewports = allViewports;
  const sites = [];
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--runs') runs = Math.max(1, Number(argv[++i]));
    else if (argv[i] === '--sizes') {
      const wanted = argv[++i].split(',');
      viewports = allViewports.filter((v) => wanted.includes(`${v.width}x${v.height}`));
    } else {
      const at = argv[i].indexOf('=');
      if (at <= 0) throw new Error(`not NAME=FOLDER: ${argv[i]}`);
      sites.push({ name: argv[i].slice(0, at), folder: resolve(argv[i].slice(at + 1)) });
    }
  }
  if (sites.length === 0) sites.push({ name: 'page', folder: siteDir });
  return { runs, viewports, sites };
}

// --- the browser's processes --------------------------------------------------

async function processTable() {
  const table = new Map();
  for (const name of await readdir('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = await readFile(`/proc/${name}/stat`, 'utf8');
      // The command name may hold spaces and parentheses: fields follow the last ')'.
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      // Chromium rewrites its children's command lines into one string.
      const cmdline = await readFile(`/proc/${name}/cmdline`, 'utf8');
      table.set(Number(name), {
        parent: Number(fields[1]),
        ticks: Number(fields[11]) + Number(fields[12]),  // utime + stime
        type: /--type=([\w-]+)/.exec(cmdline)?.[1] ?? 'browser',
      });
    } catch {
      // gone meanwhile
    }
  }
  return table;
}

// CPU ticks used so far by this process's Chromium descendants, by kind.
async function chromiumTicks() {
  const table = await processTable();
  const ours = new Set([process.pid]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, entry] of table) {
      if (!ours.has(pid) && ours.has(entry.parent)) {
        ours.add(pid);
        grew = true;
      }
    }
  }
  const ticks = { renderer: 0, gpu: 0, browser: 0 };
  for (const pid of ours) {
    const entry = table.get(pid);
    if (!entry || pid === process.pid) continue;
    if (entry.type === 'renderer') ticks.renderer += entry.ticks;
    else if (entry.type === 'gpu-process') ticks.gpu += entry.ticks;
    else if (entry.type === 'browser') ticks.browser += entry.ticks;
  }
  return ticks;
}

// --- what the page does --------------------------------------------------------

// Counts, in the page, the pictures put on canvases (a frame: the puts of one
// task), the pixels put and drawn, and the program's sleeps: the timers
// mishen.js itself sets with a delay (a key's wake-up has none; the page's
// own timers are set from index.html, also when mishen.js calls into it).
function watchPage() {
  const tally = { frames: 0, puts: 0, putPixels: 0, draws: 0, drawPixels: 0, passes: 0, lastPass: 0, longestPass: 0 };
  window.presentTally = tally;
  let inFrame = false;
  const context = CanvasRenderingContext2D.prototype;
  const put = context.putImageData;
  context.putImageData = function (data, x, y, ...dirty) {
    ++tally.puts;
    tally.putPixels += dirty.length === 4 ? Math.abs(dirty[2] * dirty[3]) : data.width * data.height;
    if (!inFrame) {
      inFrame = true;
      ++tally.frames;
      queueMicrotask(() => { inFrame = false; });
    }
    return put.call(this, data, x, y, ...dirty);
  };
  const draw = context.drawImage;
  context.drawImage = function (...args) {
    ++tally.draws;
    const [w, h] = args.length >= 9 ? [args[7], args[8]] : args.length >= 5 ? [args[3], args[4]]
                                                                               : [args[0].width, args[0].height];
    tally.drawPixels += Math.abs(w * h);
    return draw.apply(this, args);
  };
  const timeout = window.setTimeout;
  window.setTimeout = function (callback, delay, ...rest) {
    if (delay > 0 && /mishen\.js/.test(new Error().stack.split('\n')[2] ?? '')) {
      const now = performance.now();
      if (tally.passes > 0) tally.longestPass = Math.max(tally.longestPass, now - tally.lastPass);
      tally.lastPass = now;
      ++tally.passes;
    }
    return timeout.call(this, callback, delay, ...rest);
  };
}

const readTally = (page) => page.evaluate(() => ({ ...window.presentTally }));
const resetLongest = (page) => page.evaluate(() => {
  window.presentTally.longestPass = 0;
  window.presentTally.lastPass = performance.now();
});

// Ten seconds of whatever the page shows now: CPU shares and the page's counts.
async function measure(page) {
  await page.waitForTimeout(settleSeconds * 1000);
  await resetLongest(page);
  const before = await readTally(page);
  const ticksBefore = await chromiumTicks();
  const start = process.hrtime.bigint();
  await page.waitForTimeout(measuredSeconds * 1000);
  const ticksAfter = await chromiumTicks();
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  const after = await readTally(page);
  const share = (kind) => (ticksAfter[kind] - ticksBefore[kind]) / ticksPerSecond / seconds;
  const per = (key) => (after[key] - before[key]) / seconds;
  return {
    renderer: share('renderer'),
    gpu: share('gpu'),
    browser: share('browser'),
    frames: per('frames'),
    puts: per('puts'),
    putPixels: per('putPixels'),
    draws: per('draws'),
    drawPixels: per('drawPixels'),
    passes: per('passes'),
    longestPassMs: after.longestPass,
  };
}

// The bare page: its canvas at the CSS size in its address (?1368x1026),
// one pixel of it changed on each 1/60 s timer, as the lesson's passes come.
const barePage = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>bare page</title>
<style>html, body { margin: 0; background: #000; }
canvas { display: block; image-rendering: pixelated; }</style></head>
<body><canvas width="640" height="480"></canvas>
<script>
  var canvas = document.querySelector('canvas');
  var size = /(\\d+)x(\\d+)/.exec(location.search);
  if (size) { canvas.style.width = size[1] + 'px'; canvas.style.height = size[2] + 'px'; }
  var context = canvas.getContext('2d', { alpha: false });
  context.fillStyle = '#0000ff';
  context.fillRect(0, 0, 640, 480);
  var pixel = new ImageData(1, 1);
  var n = 0;
  setInterval(function () {
    ++n;
    pixel.data[0] = n & 255;
    pixel.data[3] = 255;
    context.putImageData(pixel, (n * 7) % 640, (n * 3) % 480);
  }, 1000 / 60);
</script></body></html>
`;

// The bare page at one size, its canvas as large as the lesson showed its
// picture there (cssSize, "WxH" in CSS pixels).
async function measureBare(server, viewport, cssSize) {
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(watchPage);
    const page = await context.newPage();
    await page.goto(`${server.url}?${cssSize}`);
    return await measure(page);
  } finally {
    await browser.close();
  }
}

// One build at one size: its demonstration, then its menu.
async function measureSite(server, viewport) {
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(watchPage);
    const site = { browser: context, server };
    const page = await pageAtMenu(site, viewport);
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');  // "Демонстрация"
    await page.keyboard.press('Enter');
    await waitForArea(page, [0, 0, 639, 15], brightBlue, { least: 1000 });
    const demonstration = await measure(page);
    await page.keyboard.press('Escape');
    await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
    const menu = await measure(page);
    const shown = await page.evaluate(() => {
      const canvas = [...document.querySelectorAll('#area canvas')].find((c) => !c.hidden);
      const box = canvas.getBoundingClientRect();
      return { text: `${canvas.id} ${canvas.width}x${canvas.height} shown ${Math.round(box.width)}x${Math.round(box.height)}`,
               css: `${box.width}x${box.height}` };
    });
    await context.close();
    return { demonstration, menu, shown: shown.text, cssSize: shown.css };
  } finally {
    await browser.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function medians(results) {
  const out = {};
  for (const key of Object.keys(results[0])) out[key] = median(results.map((r) => r[key]));
  out.longestPassMs = Math.max(...results.map((r) => r.longestPassMs));  // the worst of all runs
  return out;
}

const percent = (share) => `${(100 * share).toFixed(1)} %`;
const thousands = (n) => (n >= 10000 ? `${(n / 1000).toFixed(0)}k` : n.toFixed(0));

function row(site, viewport, what, m) {
  return [site, `${viewport.width}x${viewport.height}`, what, percent(m.renderer), percent(m.gpu),
          percent(m.renderer + m.gpu), percent(m.browser), m.frames.toFixed(1), thousands(m.putPixels),
          thousands(m.drawPixels), m.passes.toFixed(1), m.longestPassMs.toFixed(1)];
}

const { runs, viewports, sites } = parseArguments(process.argv.slice(2));
const servers = await Promise.all(sites.map((s) => serve(s.folder)));
const bareFolder = await mkdtemp(join(tmpdir(), 'mishen-bare-'));
await writeFile(join(bareFolder, 'index.html'), barePage);
const bareServer = await serve(bareFolder);
try {
  const results = new Map();  // "site|size|what" -> [figures of each run]
  const shownAs = new Map();
  for (let run = 1; run <= runs; ++run) {
    for (const viewport of viewports) {
      let cssSize = '';
      for (let i = 0; i < sites.length; ++i) {
        const r = await measureSite(servers[i], viewport);
        cssSize = r.cssSize;
        const key = `${sites[i].name}|${viewport.width}x${viewport.height}`;
        shownAs.set(key, r.shown);
        for (const what of ['demonstration', 'menu']) {
          const k = `${key}|${what}`;
          if (!results.has(k)) results.set(k, []);
          results.get(k).push(r[what]);
        }
        console.error(`run ${run}: ${key}: demonstration ${percent(r.demonstration.renderer + r.demonstration.gpu)}, ` +
                      `menu ${percent(r.menu.renderer + r.menu.gpu)} (${r.shown})`);
      }
      const bare = await measureBare(bareServer, viewport, cssSize);
      const bareKey = `bare page|${viewport.width}x${viewport.height}|changing`;
      if (!results.has(bareKey)) results.set(bareKey, []);
      results.get(bareKey).push(bare);
      console.error(`run ${run}: bare page at ${viewport.width}x${viewport.height}: ${percent(bare.renderer + bare.gpu)}`);
    }
  }
  const header = ['build', 'viewport', 'screen', 'renderer', 'GPU', 'together', 'browser', 'frames/s',
                  'put px/s', 'drawn px/s', 'passes/s', 'longest pass ms'];
  const rows = [];
  for (const viewport of viewports) {
    for (const site of sites) {
      for (const what of ['demonstration', 'menu']) {
        rows.push(row(site.name, viewport, what,
                      medians(results.get(`${site.name}|${viewport.width}x${viewport.height}|${what}`))));
      }
    }
    rows.push(row('bare page', viewport, 'one pixel 60 times a second',
                  medians(results.get(`bare page|${viewport.width}x${viewport.height}|changing`))));
  }
  console.log(`Medians of ${runs} run(s), ${measuredSeconds} s each; CPU as a share of one core; ` +
              `load average ${(await readFile('/proc/loadavg', 'utf8')).split(' ').slice(0, 3).join(' ')}`);
  console.log(`| ${header.join(' | ')} |`);
  console.log(`|${header.map(() => '---').join('|')}|`);
  for (const r of rows) console.log(`| ${r.join(' | ')} |`);
  for (const [key, shown] of shownAs) console.log(`${key}: ${shown}`);
} finally {
  await Promise.all([...servers, bareServer].map((s) => s.close()));
  await rm(bareFolder, { recursive: true, force: true });
}
