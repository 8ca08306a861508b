// The page under an accessibility engine (axe-core, a test dependency): no
// violation at all on the title screen, the menu with the on-screen buttons
// shown, the full statement, the demonstration and the key help. The engine
// is put into the page as a script, which the page's content policy refuses:
// this test's browser context alone bypasses the policy.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { servedPageAndBrowser, waitForArea } from './support.mjs';

const site = servedPageAndBrowser();
const require = createRequire(import.meta.url);

const cyan = [0, 170, 170];
const brown = [170, 85, 0];

async function audit(page, state) {
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  const found = result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  assert.deepEqual(found, [], `${state}: axe-core ${result.testEngine.version} reports violations`);
  return result.testEngine.version;
}

test('the page passes axe-core on every screen it shows', { timeout: 90000 }, async () => {
  const source = await readFile(require.resolve('axe-core/axe.min.js'), 'utf8');
  const context = await site.browser.newContext({ viewport: { width: 1280, height: 800 }, bypassCSP: true });
  const page = await context.newPage();
  await page.goto(site.server.url);
  await page.addScriptTag({ content: source });
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  const version = await audit(page, 'the title screen');

  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await page.mouse.click(5, 5);
  await page.locator('#pad').waitFor({ state: 'visible' });
  await audit(page, 'the menu with the on-screen buttons');

  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('mirror').textContent.includes('Демонстрация'));
  await page.waitForTimeout(600);
  await audit(page, 'the full statement');

  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await waitForArea(page, [0, 0, 639, 15], [0, 0, 255], { least: 1000 });
  await page.keyboard.press(' ');
  await page.locator('#plate').waitFor({ state: 'visible' });
  await audit(page, 'the demonstration, paused');

  await page.keyboard.press('F1');
  await page.locator('#help').waitFor({ state: 'visible' });
  await audit(page, 'the key help');
  process.stdout.write(`# axe-core ${version}: no violations\n`);
  await context.close();
});
