// «Варианты и ответы» for a class list: the learners' ids typed one a line
// give each learner's card and key row the variant their id gives, by the
// core's rule (the same as `mishen --learners` and the lesson inside a
// learning system); without a list the page is the run of variants it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedPageAndBrowser } from './support.mjs';

const site = servedPageAndBrowser();

// "pupil72" gives variant 1 and «Петров 271» variant 2, "a,b875" variant 2
// too (tests/problem/variant_test.cpp and answer_sheet_test.cpp work them out).
test('a class list gives each learner their variant on a card and in the key', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  await page.goto(new URL('answers.html', site.server.url).href);
  await page.locator('body[data-ready="30"]').waitFor({ state: 'attached', timeout: 15000 });
  assert.equal(await page.locator('#key th').first().textContent(), 'Вариант', 'no list: the run of variants');

  // Typed into the page's form, blank lines and spaces around an id as a pasted list has them.
  await page.locator('#learners').fill('  pupil72\n\nПетров 271 \na,b875\n');
  await page.locator('#choose-learners button[type="submit"]').click();
  await page.locator('body[data-ready="3"]').waitFor({ state: 'attached', timeout: 15000 });
  assert.match(page.url(), /[?&]learners=/);
  assert.deepEqual(await page.locator('.card h3').allTextContents(),
                   ['Вариант 1 — pupil72', 'Вариант 2 — Петров 271', 'Вариант 2 — a,b875']);
  assert.match(await page.locator('.card').first().textContent(), /h = 870 м.*V₀ = 95 м\/с.*L = 1530 м/);
  const rows = await page.locator('#answers tr').evaluateAll((trs) =>
    trs.map((tr) => [...tr.children].slice(0, 3).map((td) => td.textContent)));
  assert.deepEqual(rows, [['pupil72', '1', '870'], ['Петров 271', '2', '1240'], ['a,b875', '2', '1240']]);
  assert.equal(await page.locator('#key th').first().textContent(), 'Ученик');
  assert.equal(await page.locator('#learners').inputValue(), '  pupil72\n\nПетров 271 \na,b875\n',
               'the list stays in the form');
  assert.deepEqual(problems, []);
  await page.close();
});
