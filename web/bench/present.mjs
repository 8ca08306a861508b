// What the page costs to show the lesson (make web-bench-present), printed,
// never asserted: in Debian's Chromium with --disable-gpu (software
// compositing, as on a school PC without a working graphics driver) at
// 800 x 600, 1920 x 1080 and 3840 x 2160, for 10 s of the demonstration and
// 10 s of the menu, the CPU of the renderer and GPU processes as a share of
// one core (from /proc/<pid>/stat of the browser's child processes), the
// frames the page presented, the pixels it put and drew, and the program's
// passes (its sleeps) with the longest interval between two of them.
//
// Beside the lesson, at each size, the browser's own floor ("bare page"): a
// page that holds nothing but one 640 x 480 canvas, shown as large as the
// room the lesson gives its picture, and changes one of its pixels every
// 1/60 s. No page that shows a new picture 60 times a second can cost much
// less than that. The last table gives each build's demonstration as a
// multiple of it, and at 3840 x 2160 as a multiple of its own figure at
// 1920 x 1080. Targets: the demonstration (renderer and GPU together) at
// most 1.4 times the bare page at 1920 x 1080 and at 3840 x 2160, at
// 3840 x 2160 at most 1.15 times its figure at 1920 x 1080; the menu under
// 1 %; passes 1/60 s apart and none over 33 ms.
//
//   node bench/present.mjs [--runs N] [--sizes 1920x1080,...] [--worker] [NAME=SITE_FOLDER ...]
//
// --worker adds, for the last build named, its program run in a worker that
// draws into the page's canvas handed to it (OffscreenCanvas), the page's
// thread told of each picture and text by a message, and the bare page's
// canvas drawn the same way: what moving the program off the page's thread
// would save.
//
// --sizes also takes 1000x800 (the canvas stretched smoothly by a fraction
// of 1x) and 1700x1300 (the view: twice the raster stretched smoothly),
// where a whole factor would not fill the room.
//
// Several builds of the page (e.g. before=/tmp/old-site after=../build/web/site)
// are measured in turn at each size, so that they share the machine's load;
// with none, the built page (MISHEN_WEB_SITE, else build/web/site). The
// figures of each are the medians over the runs.
import { copyFile, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchBrowser, pageAtMenu, serve, siteDir, waitForArea } from '../test/support.mjs';

const defaultViewports = [
  { width: 800, height: 600 },
  { width: 1920, height: 1080 },
  { width: 3840, height: 2160 },
];
const allViewports = [...defaultViewports, { width: 1000, height: 800 }, { width: 1700, height: 1300 }];
const measuredSeconds = 10;
const settleSeconds = 1;
const brown = [170, 85, 0];
const brightBlue = [0, 0, 255];  // colour 0 during the demonstration
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim()) || 100;

function parseArguments(argv) {
  let runs = 3;
  let viewports = defaultViewports;
  let inWorker = false;
  const sites = [];
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--runs') runs = Math.max(1, Number(argv[++i]));
    else if (argv[i] === '--worker') inWorker = true;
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
  return { runs, viewports, sites, inWorker };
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
// picture there (cssSize, "WxH" in CSS pixels); page names the page served.
async function measureBare(server, viewport, cssSize, page = '') {
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(watchPage);
    const tab = await context.newPage();
    await tab.goto(`${server.url}${page}?${cssSize}`);
    return await measure(tab);
  } finally {
    await browser.close();
  }
}

// The page of the worker experiment: its canvas (as the bare page's) handed
// to worker.html's worker, lesson.js or bare.js as the address says
// (?lesson&1368x1026); the worker's state (its messages) in window.workerState.
const workerPage = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>worker</title>
<style>html, body { margin: 0; background: #000; }
canvas { display: block; image-rendering: pixelated; }</style></head>
<body><canvas width="640" height="480"></canvas>
<script>
  var canvas = document.querySelector('canvas');
  var size = /(\d+)x(\d+)/.exec(location.search);
  if (size) { canvas.style.width = size[1] + 'px'; canvas.style.height = size[2] + 'px'; }
  var offscreen = canvas.transferControlToOffscreen();
  var worker = new Worker(/lesson/.test(location.search) ? 'lesson.js' : 'bare.js');
  window.workerState = { state: 'loading', shown: 0, texts: 0 };
  // What the page's thread would do with them: keep the latest text.
  worker.onmessage = function (event) {
    var data = event.data;
    if (data.state) window.workerState.state = data.state;
    if (data.shown) ++window.workerState.shown;
    if (data.text) { ++window.workerState.texts; window.workerState.text = data.text; }
  };
  worker.postMessage({ canvas: offscreen }, [offscreen]);
  window.toMenu = function () { worker.postMessage({ key: 'Escape' }); };
</script></body></html>
`;

const bareWorker = `
onmessage = function (event) {
  var context = event.data.canvas.getContext('2d', { alpha: false });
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
  postMessage({ state: 'changing' });
};
`;

// The lesson in the worker: the program's platform finds what it uses of a
// window on the worker's global; the page hears of each picture and text.
// The worker takes the lesson to the demonstration itself, watching its canvas.
const lessonWorker = `
self.window = self;
var canvas = null;
function count(x, y, w, h, rgb) {
  var data = canvas.getContext('2d').getImageData(x, y, w, h).data;
  var n = 0;
  for (var i = 0; i < data.length; i += 4) n += data[i] === rgb[0] && data[i + 1] === rgb[1] && data[i + 2] === rgb[2];
  return n;
}
function waitFor(area, rgb, least) {
  return new Promise(function (done) {
    (function poll() {
      if (Module.pressKey && count(area[0], area[1], area[2], area[3], rgb) >= least) done();
      else setTimeout(poll, 20);
    })();
  });
}
var brown = [170, 85, 0];
onmessage = async function (event) {
  if (event.data.key) {
    Module.pressKey(event.data.key);
    await waitFor([170, 130, 201, 1], brown, 201);
    postMessage({ state: 'menu' });
    return;
  }
  canvas = event.data.canvas;
  self.Module = {
    canvas: canvas,
    onShow: function () { postMessage({ shown: 1 }); },
    onText: function (text) { postMessage({ text: text }); },
    onAnnounce: function (text) { postMessage({ text: text }); },
    printErr: function (text) { postMessage({ text: text }); },
  };
  importScripts('mishen.js');
  await waitFor([184, 432, 256, 16], [0, 170, 170], 100);
  Module.pressKey('Enter');
  await waitFor([170, 130, 201, 1], brown, 201);
  for (var i = 0; i < 3; ++i) Module.pressKey('ArrowDown');
  Module.pressKey('Enter');
  await waitFor([0, 0, 640, 16], [0, 0, 255], 1000);
  postMessage({ state: 'demonstration' });
};
`;

const workerState = (page, state) =>
  page.waitForFunction((state) => window.workerState.state === state, state, { timeout: 30000 });

// One build's program in the worker at one size: its demonstration, then its menu.
async function measureInWorker(server, viewport, cssSize) {
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(watchPage);
    const page = await context.newPage();
    await page.goto(`${server.url}worker.html?lesson&${cssSize}`);
    await workerState(page, 'demonstration');
    const demonstration = await measure(page);
    await page.evaluate(() => window.toMenu());
    await workerState(page, 'menu');
    const menu = await measure(page);
    return { demonstration, menu };
  } finally {
    await browser.close();
  }
}

// A folder for the worker experiment with one build's program.
async function workerFolder(site) {
  const folder = await mkdtemp(join(tmpdir(), 'mishen-worker-'));
  await copyFile(join(site.folder, 'mishen.js'), join(folder, 'mishen.js'));
  await writeFile(join(folder, 'worker.html'), workerPage);
  await writeFile(join(folder, 'bare.js'), bareWorker);
  await writeFile(join(folder, 'lesson.js'), lessonWorker);
  return folder;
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
      const room = document.getElementById('area').getBoundingClientRect();
      return { text: `${canvas.id} ${canvas.width}x${canvas.height} shown ${Math.round(box.width)}x${Math.round(box.height)}` +
                     ` in ${Math.round(room.width)}x${Math.round(room.height)}`,
               css: `${room.width}x${room.height}` };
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

const { runs, viewports, sites, inWorker } = parseArguments(process.argv.slice(2));
const servers = await Promise.all(sites.map((s) => serve(s.folder)));
const workerSites = inWorker ? sites.slice(-1) : [];
const workerFolders = await Promise.all(workerSites.map(workerFolder));
const workerServers = await Promise.all(workerFolders.map((folder) => serve(folder)));
const workerName = (site) => `${site.name} in a worker`;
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
      for (let i = 0; i < workerServers.length; ++i) {
        const r = await measureInWorker(workerServers[i], viewport, cssSize);
        const key = `${workerName(workerSites[i])}|${viewport.width}x${viewport.height}`;
        shownAs.set(key, `a 640x480 canvas shown ${cssSize}`);
        for (const what of ['demonstration', 'menu']) {
          const k = `${key}|${what}`;
          if (!results.has(k)) results.set(k, []);
          results.get(k).push(r[what]);
        }
        console.error(`run ${run}: ${key}: demonstration ${percent(r.demonstration.renderer + r.demonstration.gpu)}, ` +
                      `menu ${percent(r.menu.renderer + r.menu.gpu)}`);
      }
      const bare = await measureBare(bareServer, viewport, cssSize);
      const bareKey = `bare page|${viewport.width}x${viewport.height}|changing`;
      if (!results.has(bareKey)) results.set(bareKey, []);
      results.get(bareKey).push(bare);
      console.error(`run ${run}: bare page at ${viewport.width}x${viewport.height}: ${percent(bare.renderer + bare.gpu)}`);
      if (workerServers.length > 0) {
        const inside = await measureBare(workerServers[0], viewport, cssSize, 'worker.html');
        const insideKey = `bare page in a worker|${viewport.width}x${viewport.height}|changing`;
        if (!results.has(insideKey)) results.set(insideKey, []);
        results.get(insideKey).push(inside);
        console.error(`run ${run}: bare page in a worker at ${viewport.width}x${viewport.height}: ` +
                      `${percent(inside.renderer + inside.gpu)}`);
      }
    }
  }
  const header = ['build', 'viewport', 'screen', 'renderer', 'GPU', 'together', 'browser', 'frames/s',
                  'put px/s', 'drawn px/s', 'passes/s', 'longest pass ms'];
  const rows = [];
  const measured = [...sites.map((s) => s.name), ...workerSites.map(workerName)];
  for (const viewport of viewports) {
    for (const name of measured) {
      for (const what of ['demonstration', 'menu']) {
        rows.push(row(name, viewport, what, medians(results.get(`${name}|${viewport.width}x${viewport.height}|${what}`))));
      }
    }
    rows.push(row('bare page', viewport, 'one pixel 60 times a second',
                  medians(results.get(`bare page|${viewport.width}x${viewport.height}|changing`))));
    if (workerServers.length > 0) {
      rows.push(row('bare page in a worker', viewport, 'one pixel 60 times a second',
                    medians(results.get(`bare page in a worker|${viewport.width}x${viewport.height}|changing`))));
    }
  }
  console.log(`Medians of ${runs} run(s), ${measuredSeconds} s each; CPU as a share of one core; ` +
              `load average ${(await readFile('/proc/loadavg', 'utf8')).split(' ').slice(0, 3).join(' ')}`);
  console.log(`| ${header.join(' | ')} |`);
  console.log(`|${header.map(() => '---').join('|')}|`);
  for (const r of rows) console.log(`| ${r.join(' | ')} |`);
  for (const [key, shown] of shownAs) console.log(`${key}: ${shown}`);

  // The demonstration beside the bare page of the same size and runs.
  const together = (key) => {
    const m = medians(results.get(key));
    return m.renderer + m.gpu;
  };
  const sizeName = (v) => `${v.width}x${v.height}`;
  const has1080 = viewports.some((v) => sizeName(v) === '1920x1080');
  console.log('');
  console.log('| build | viewport | bare page | demonstration | ratio to the bare page | ratio to 1920x1080 |');
  console.log('|---|---|---|---|---|---|');
  for (const name of measured) {
    for (const viewport of viewports) {
      const bare = together(`bare page|${sizeName(viewport)}|changing`);
      const lesson = together(`${name}|${sizeName(viewport)}|demonstration`);
      const toHd = has1080 && sizeName(viewport) === '3840x2160'
        ? (lesson / together(`${name}|1920x1080|demonstration`)).toFixed(2) : '';
      console.log(`| ${name} | ${sizeName(viewport)} | ${percent(bare)} | ${percent(lesson)} | ` +
                  `${(lesson / bare).toFixed(2)} | ${toHd} |`);
    }
  }
} finally {
  await Promise.all([...servers, ...workerServers, bareServer].map((s) => s.close()));
  for (const folder of [bareFolder, ...workerFolders]) await rm(folder, { recursive: true, force: true });
}
