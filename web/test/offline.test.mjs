// The page as an installable application that works offline: after one visit
// a reload without a network shows the lesson (its title screen, then its
// menu on Enter); the manifest is the browser's to install, with the icons;
// a new version on the server replaces the stored one on its next load; the
// folder opened as a file goes without a service worker and says nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { findChromium, launchBrowser, serve, siteDir, waitForArea } from './support.mjs';

const cyan = [0, 170, 170];
const brown = [170, 85, 0];
const titlePrompt = [184, 432, 439, 447];  // the title screen's cyan prompt, row 28
const menuFrame = [170, 130, 370, 130];    // the main menu's brown frame line

// The site copied to a folder of the test's own, which it may change, served
// and a browser context with it; close() ends them all. A profile of its own
// on disk (`kept`) is a browser's ordinary one: the browser offers to install
// only outside incognito.
async function ownSite({ kept = false } = {}) {
  const dir = await mkdtemp(join(tmpdir(), 'mishen-offline-'));
  await cp(siteDir, join(dir, 'site'), { recursive: true });
  const server = await serve(join(dir, 'site'));
  const viewport = { width: 1000, height: 800 };
  let browser, context;
  if (kept) {
    context = await chromium.launchPersistentContext(join(dir, 'profile'), {
      executablePath: await findChromium(), headless: true, viewport,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    });
    browser = context;
  } else {
    browser = await launchBrowser();
    context = await browser.newContext({ viewport });
  }
  const problems = [];
  const page = await context.newPage();
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  return {
    dir: join(dir, 'site'), server, browser, context, page, problems,
    close: async () => {
      await browser.close();
      await server.close();
      await rm(dir, { recursive: true, force: true });
    },
  };
}

// The page's cache: its name and the files it holds; null before the service
// worker controls the page.
function storedPage() {
  if (!navigator.serviceWorker.controller) return null;
  return caches.keys().then(async (names) => {
    if (names.length !== 1) return null;
    const cache = await caches.open(names[0]);
    const stored = (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
    return { name: names[0], stored };
  });
}

// Waits until the page's service worker controls it and has stored the page
// (polled from here: the page's content policy allows no evaluated strings).
async function controlled(page, name) {
  const deadline = Date.now() + 20000;
  for (;;) {
    const held = await page.evaluate(storedPage);
    if (held && held.stored.length > 0 && (!name || held.name === name)) return held;
    if (Date.now() > deadline) throw new Error(`the page was not stored: ${JSON.stringify(held)}`);
    await page.waitForTimeout(100);
  }
}

test('after one visit the page reloads without a network and runs the lesson', { timeout: 90000 }, async () => {
  const site = await ownSite();
  try {
    const { page, context } = site;
    await page.goto(site.server.url + '?variant=7');
    await waitForArea(page, titlePrompt, cyan, { least: 100 });
    const { name, stored } = await controlled(page);
    const version = (await readFile(new URL('../../CMakeLists.txt', import.meta.url), 'utf8'))
      .match(/project\(mishen VERSION ([0-9.]+)/)[1];
    assert.equal(name, `mishen-${version}`, 'the page is stored under the version\'s name');
    assert.deepEqual(stored, ['answers.html', 'answers.js', 'icon-192.png', 'icon-256.png', 'index.html',
                              'manifest.webmanifest', 'mishen.js', 'offline.js', 'problem.css', 'problem.js',
                              'scorm.js', 'texts.js'].sort());

    await context.setOffline(true);
    // The network is really gone: an address that is not the page's fails.
    const other = await context.newPage();
    await assert.rejects(other.goto(site.server.url + 'not-the-page.txt'), /ERR_INTERNET_DISCONNECTED/);
    await other.close();
    await page.reload();
    await waitForArea(page, titlePrompt, cyan, { least: 100 });
    assert.equal(await page.title(), 'Мишень — вариант 7', 'the address still chooses the problem');
    await page.keyboard.press('Enter');
    await waitForArea(page, menuFrame, brown, { least: 201 });
    // Another address of the page, never visited, is the same stored page.
    await page.goto(site.server.url + 'index.html?variant=8');
    await waitForArea(page, titlePrompt, cyan, { least: 100 });
    assert.equal(await page.title(), 'Мишень — вариант 8');
    // «Варианты и ответы» too: it prints its cards from the stored answers.js.
    await page.goto(site.server.url + 'answers.html?from=1&to=6');
    await page.locator('body[data-ready="6"]').waitFor({ state: 'attached', timeout: 15000 });
    assert.deepEqual(site.problems, []);
  } finally {
    await site.close();
  }
});

test('the browser may install the page: its manifest, icons and worker', { timeout: 60000 }, async () => {
  const site = await ownSite({ kept: true });
  try {
    const { page, context } = site;
    await page.goto(site.server.url);
    await controlled(page);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.name, 'Мишень — урок физики');
    assert.equal(parsed.lang, 'ru');
    assert.match(parsed.description, /Урок физики/);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    // The icons are the program's own, at their sizes.
    for (const size of [192, 256]) {
      const png = await readFile(join(site.dir, `icon-${size}.png`));
      assert.equal(png.readUInt32BE(16), size, `icon-${size}.png is ${size} wide`);
      assert.equal(png.readUInt32BE(20), size, `icon-${size}.png is ${size} high`);
    }
    assert.deepEqual(site.problems, []);
  } finally {
    await site.close();
  }
});

test('a new version on the server replaces the stored one on its next load', { timeout: 90000 }, async () => {
  const site = await ownSite();
  try {
    const { page, context } = site;
    await page.goto(site.server.url);
    const first = await controlled(page);

    // The next version: another cache name in its worker, and a page that says so.
    const worker = join(site.dir, 'sw.js');
    await writeFile(worker, (await readFile(worker, 'utf8')).replace(`'${first.name}'`, "'mishen-99.0.0'"));
    const problemScript = join(site.dir, 'problem.js');
    await writeFile(problemScript, (await readFile(problemScript, 'utf8')) + '\nwindow.mishenNextVersion = true;\n');

    await page.reload();
    assert.equal(await page.evaluate(() => window.mishenNextVersion), true, 'the load after it shows the new version');
    await controlled(page, 'mishen-99.0.0');

    await context.setOffline(true);
    await page.reload();
    await waitForArea(page, titlePrompt, cyan, { least: 100 });
    assert.equal(await page.evaluate(() => window.mishenNextVersion), true, 'offline, the new version is stored');
  } finally {
    await site.close();
  }
});

test('opened as a file the page has no service worker and shows no error', { timeout: 60000 }, async () => {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') problems.push(message.text());
    });
    await page.goto(pathToFileURL(join(siteDir, 'index.html')).href);
    await waitForArea(page, titlePrompt, cyan, { least: 100 });
    await page.waitForTimeout(500);
    // A file's origin has no service workers at all: the page never asked for one.
    assert.equal(await page.evaluate(() => !navigator.serviceWorker || navigator.serviceWorker.controller === null),
                 true);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

// The page's policy (cmake/PageMarkup.cmake) opens only what the manifest,
// its icons and the worker need, from the page's own folder; «Варианты и
// ответы», which has neither, stays as strict as before.
test('the content policy allows the manifest, its icons and the worker from the page\'s folder only', async () => {
  const directives = async (file) => {
    const markup = await readFile(join(siteDir, file), 'utf8');
    const policy = markup.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
    return Object.fromEntries(policy.split(';').map((d) => d.trim().split(/\s+/)).map(([n, ...v]) => [n, v.join(' ')]));
  };
  const lesson = await directives('index.html');
  assert.equal(lesson['manifest-src'], "'self'");
  assert.equal(lesson['worker-src'], "'self'");
  assert.equal(lesson['img-src'], "'self' data:");
  assert.equal(lesson['default-src'], "'none'");
  const answers = await directives('answers.html');
  assert.equal(answers['manifest-src'], undefined);
  assert.equal(answers['worker-src'], undefined);
  assert.equal(answers['img-src'], 'data:');
});
