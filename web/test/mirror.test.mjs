// The screen's text mirror in the demonstration: it follows the readouts
// while the picture moves (it is not live there, so it is never read out on
// every frame), and the events are announced politely, once each: the
// shooting phase beginning, and what a shot ends in.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageAtMenu, servedPageAndBrowser, waitForArea } from './support.mjs';

const site = servedPageAndBrowser();
const mirrorText = (page) => page.evaluate(() => document.getElementById('mirror').textContent);

test('in the demonstration the mirror keeps up and only events are announced', { timeout: 90000 }, async () => {
  const page = await pageAtMenu(site, { width: 1024, height: 768 });
  await page.evaluate(() => {
    window.announced = [];
    new MutationObserver(() => window.announced.push(document.getElementById('announce').textContent))
      .observe(document.getElementById('announce'), { childList: true, characterData: true, subtree: true });
  });
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await waitForArea(page, [0, 0, 639, 15], [0, 0, 255], { least: 1000 });

  // The readouts move on, and the mirror with them, quietly.
  await page.waitForFunction(() => /L =\s+\d+ m/.test(document.getElementById('mirror').textContent));
  const first = await mirrorText(page);
  await page.waitForTimeout(2500);
  const later = await mirrorText(page);
  assert.notEqual(later, first, 'the mirror still reads what the demonstration showed 2.5 s before');
  assert.equal(await page.locator('#mirror').getAttribute('aria-live'), 'off');

  // Eight times the speed: the shooting phase comes within seconds, and is announced once.
  for (let i = 0; i < 3; ++i) await page.keyboard.press('+');
  await page.waitForFunction(() => document.getElementById('announce').textContent.startsWith('Стрельба'),
                             null, { timeout: 30000 });
  await page.waitForFunction(() => document.getElementById('mirror').textContent.includes('ALFA'));
  // A shot, then its end: the mirror has the readouts after it, and every
  // announcement so far was an event, none repeated.
  await page.keyboard.press('Enter');
  await page.waitForTimeout(4000);
  const afterShot = await mirrorText(page);
  assert.match(afterShot, /ALFA/, 'the mirror after the shot has the aiming readout');
  const announced = (await page.evaluate(() => window.announced)).filter((text) => text !== '');
  assert.ok(announced.length >= 1 && announced.length <= 4, `announced: ${JSON.stringify(announced)}`);
  assert.equal(new Set(announced).size, announced.length, `an announcement repeated: ${JSON.stringify(announced)}`);
  await page.close();
});
