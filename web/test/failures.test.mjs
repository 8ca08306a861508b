// What the page says while the program loads and when it cannot run: a
// browser without WebAssembly (Chromium without its JIT), the program file
// missing, JavaScript turned off. Each message says what to do; none offers a
// restart that would only fail again, and none shows the key line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, servedPageAndBrowser, waitForArea } from './support.mjs';

const cyan = [0, 170, 170];

const site = servedPageAndBrowser();

// What a failed page shows: its message's text, whether it has buttons,
// whether the key line or a picture is visible.
async function shownFailure(page, selector) {
  const message = page.locator(selector);
  await message.waitFor({ state: 'visible', timeout: 15000 });
  return {
    text: await message.innerText(),
    buttons: await message.locator('button').count(),
    keyLine: await page.locator('#keys').isVisible(),
    picture: await page.locator('canvas:visible').count(),
  };
}

test('without WebAssembly the page says so and what to do', { timeout: 60000 }, async () => {
  const jitless = await launchBrowser(['--js-flags=--jitless']);
  try {
    const page = await jitless.newPage({ viewport: { width: 1024, height: 768 } });
    await page.goto(site.server.url);
    const shown = await shownFailure(page, '#failure');
    assert.match(shown.text, /WebAssembly/);
    assert.match(shown.text, /недоступен|выключен/);
    assert.match(shown.text, /другом.*браузере/s);
    assert.match(shown.text, /администратора/);
    assert.deepEqual([shown.buttons, shown.keyLine, shown.picture], [0, false, 0], 'no restart, key line or picture');
  } finally {
    await jitless.close();
  }
});

test('a missing mishen.js is reported with the files that belong together', { timeout: 30000 }, async () => {
  const context = await site.browser.newContext({ viewport: { width: 1024, height: 768 } });
  await context.route('**/mishen.js', (route) => route.fulfill({ status: 404, body: '' }));
  const page = await context.newPage();
  await page.goto(site.server.url);
  const shown = await shownFailure(page, '#failure');
  assert.match(shown.text, /mishen\.js/);
  assert.match(shown.text, /index\.html/);
  assert.match(shown.text, /вместе/);
  assert.deepEqual([shown.buttons, shown.keyLine, shown.picture], [0, false, 0], 'no restart, key line or picture');
  await context.close();
});

test('with JavaScript off only the message that it is needed shows', { timeout: 30000 }, async () => {
  const context = await site.browser.newContext({ viewport: { width: 1024, height: 768 }, javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(site.server.url);
  const shown = await shownFailure(page, '#no-script');
  assert.match(shown.text, /нужен JavaScript/);
  assert.match(shown.text, /Разрешите JavaScript|другом браузере/);
  assert.deepEqual([shown.keyLine, shown.picture], [false, 0], 'no key line or picture');
  assert.equal(await page.locator('#pad button:visible').count(), 0, 'no buttons');
  await context.close();
});

test('«Загрузка…» stands in the picture\'s place until the first picture', { timeout: 30000 }, async () => {
  const context = await site.browser.newContext({ viewport: { width: 1024, height: 768 } });
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route('**/mishen.js', async (route) => {
    await held;
    await route.continue();
  });
  const page = await context.newPage();
  await page.goto(site.server.url, { waitUntil: 'domcontentloaded' });
  const loading = page.locator('#loading');
  await loading.waitFor({ state: 'visible' });
  assert.equal((await loading.innerText()).trim(), 'Загрузка…');
  const [area, message] = [await page.locator('#area').boundingBox(), await loading.boundingBox()];
  assert.deepEqual(message, area, 'the message covers the picture\'s place');
  release();
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  await loading.waitFor({ state: 'hidden' });
  await context.close();
});
