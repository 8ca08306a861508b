// The screen's text mirror in the demonstration: it follows the readouts
// while the picture moves (it is not live there, so it is never read out on
// every frame), and the events are announced politely, once each: a hit and
// a crater (told by the program, for no text on the screen names them), the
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

  // Eight times the speed: the first automatic shot hits within seconds, and
  // the hit is the first thing announced.
  for (let i = 0; i < 3; ++i) await page.keyboard.press('+');
  await page.waitForFunction(() => document.getElementById('announce').textContent === 'Попадание',
                             null, { timeout: 30000 });
  assert.deepEqual((await page.evaluate(() => window.announced)).filter((text) => text !== ''), ['Попадание']);
  // Then the shooting phase, announced once.
  await page.waitForFunction(() => document.getElementById('announce').textContent.startsWith('Стрельба'),
                             null, { timeout: 30000 });
  await page.waitForFunction(() => document.getElementById('mirror').textContent.includes('ALFA'));
  // A shot, then its end: the mirror has the readouts after it, and every
  // announcement so far was an event: one for each of the three automatic
  // hits, none of the others repeated.
  await page.keyboard.press('Enter');
  await page.waitForTimeout(4000);
  const afterShot = await mirrorText(page);
  assert.match(afterShot, /ALFA/, 'the mirror after the shot has the aiming readout');
  const announced = (await page.evaluate(() => window.announced)).filter((text) => text !== '');
  const hits = announced.filter((text) => text === 'Попадание');
  const others = announced.filter((text) => text !== 'Попадание');
  assert.equal(hits.length, 3, `announced: ${JSON.stringify(announced)}`);
  assert.ok(others.length >= 1 && others.length <= 4, `announced: ${JSON.stringify(announced)}`);
  assert.equal(new Set(others).size, others.length, `an announcement repeated: ${JSON.stringify(announced)}`);
  assert.ok(others.every((text) => /^(Стрельба|Воронка: \d+ из 22$|ПОПАДАНИЕ|ПРОМАХ)/.test(text)),
            `not an event: ${JSON.stringify(announced)}`);
  await page.close();
});
