// The teacher's problem on the page: ?variant=7 names the variant in the
// title and every screen shows it (the solution equals the desktop build's
// picture of it), a refused address is named and the lesson keeps its own
// data, some values take the rest from the lesson, the «Своя задача» form
// opens the lesson with the typed problem and never offers a refused link, the
// solution's text mirror carries ° and √, and «Варианты и ответы» prints the
// cards and, on a page of its own, the key.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { differenceFromPng, mirrorLines, renderScreen, servedPageAndBrowser, waitForArea } from './support.mjs';

const cyan = [0, 170, 170];
const brown = [170, 85, 0];
const site = servedPageAndBrowser();

// A new page at the address's query, taken past the title screen to the menu.
async function menuAt(query) {
  const page = await site.browser.newPage({ viewport: { width: 1000, height: 800 } });
  await page.goto(site.server.url + query);
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  return page;
}

// From the menu to "Мат. решение", the third entry; its lines once settled.
async function solutionLines(page) {
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('mirror').textContent.includes('Проверка при g='));
  return (await mirrorLines(page)).map((line) => line.trim());
}

test('?variant=7 names the variant and the solution is the desktop\'s', { timeout: 60000 }, async () => {
  const page = await menuAt('?variant=7');
  assert.equal(await page.title(), 'Мишень — вариант 7');
  const lines = await solutionLines(page);
  // Variant 7: h = 3090, L = 4710, V0 = 255; t2 = 22.1 s <= t1 = 25.1 s, meeting at 699 m.
  assert.ok(lines.includes('tg   =3090/4710=0.66'), lines.join('\n'));
  assert.ok(lines.includes('=33°'), lines.join('\n'));
  assert.ok(lines.includes('t2<=t1: снаряд встретит бомбу на высоте h-g*t2^2/2=699 м.'), lines.join('\n'));
  assert.equal(await differenceFromPng(page, await renderScreen('solution', ['--variant', '7'])), null);
  await page.close();
});

test('the lesson\'s own solution reads with the degree and root signs', { timeout: 60000 }, async () => {
  const page = await menuAt('');
  const lines = await solutionLines(page);
  assert.ok(lines.includes('=34°'), lines.join('\n'));
  assert.ok(lines.includes('Проверка при g=9.8 м/с^2: бомба падает до земли t1=√(2h/g)=24.2 с,'), lines.join('\n'));
  assert.ok(lines.includes('встреча в воздухе возможна лишь при Vo>=√(S^2+h^2)/t1=211.1 м/с.'), lines.join('\n'));
  await page.close();
});

// The address is read once, by the program's reader, with one rule.
test('a refused address is named in Russian and the lesson keeps its own data', { timeout: 90000 }, async () => {
  const cases = [
    ['?h=50&L=3000&v0=250', 'h=50: допустимо от 100 до 9990 м'],
    ['?h=2000&L=3000&v0=250&g=9.81', 'g=9.81: нужен один знак после запятой, от 1.0 до 25.0 м/с\\^2'],
    ['?variant=1000', 'variant=1000: есть варианты от 1 до 999'],
    ['?variant=7.0', 'variant=7.0: нужно целое число от 1 до 999'],
    ['?variant=7%00abc', 'variant=7\\\\x00abc: нужно целое число от 1 до 999'],
    ['?h=100&h=200', 'параметр h задан дважды'],
    ['?h=2000&L=3000&v0=250,g=1', 'v0=250,g=1: нужно целое число от 10 до 990 м/с'],
    ['?variant=7&h=2000', 'variant задаётся без h, L, v0 и g'],
  ];
  for (const [query, named] of cases) {
    const page = await menuAt(query);
    const note = page.locator('#problem-note');
    await note.waitFor({ state: 'visible' });
    assert.match(await note.innerText(), new RegExp('не принята: ' + named), query);
    assert.equal(await page.title(), 'Мишень — урок физики: выстрел из пушки по падающей бомбе', query);
    const lines = await solutionLines(page);
    assert.ok(lines.includes('tg   =2880/4230=0.68'), `${query}: ${lines.join('\n')}`);
    await page.close();
  }
});

test('an address with some of the values takes the rest from the lesson and says so', { timeout: 60000 }, async () => {
  const page = await menuAt('?v0=250');
  assert.equal(await page.title(), 'Мишень — своя задача');
  assert.equal(await page.locator('#problem-note').isVisible(), false);
  await page.locator('#problem-open').click();
  assert.equal(await page.locator('#problem-rest').innerText(),
               'Не заданы в адресе страницы и взяты из задачи урока: h=2880 м, L=4230 м, g=9.8 м/с^2.');
  await page.keyboard.press('Escape');
  const lines = await solutionLines(page);
  assert.ok(lines.includes('tg   =2880/4230=0.68'), lines.join('\n'));
  // t2 = √(2880² + 4230²)/250 = 5117.3/250 = 20.5 s ≤ t1 = 24.2 s: they meet.
  assert.ok(lines.some((line) => line.startsWith('t2<=t1')), lines.join('\n'));
  await page.close();
});

test('«Своя задача» opens the lesson with the typed problem and gives its link', { timeout: 60000 }, async () => {
  const page = await menuAt('?scale=integer');
  await page.locator('#problem-open').click();
  await page.getByLabel('Высота дирижабля h, м').fill('2000');
  await page.getByLabel('Расстояние до дирижабля по горизонтали L, м').fill('3000');
  await page.getByLabel('Начальная скорость снаряда V₀, м/с').fill('250');
  // The form's ranges are the program's.
  assert.equal(await page.getByLabel('Ускорение свободного падения g, м/с^2').inputValue(), '9.8');
  assert.equal(await page.locator('#problem-range-g').innerText(), 'от 1.0 до 25.0 м/с^2');
  // A spelling the lesson would refuse gets no link: the reader's refusal instead.
  for (const [field, typed, refused] of [['h', '2000.0', 'h=2000.0: нужно целое число от 100 до 9990 м'],
                                         ['h', '1e3', 'h=1e3: нужно целое число от 100 до 9990 м'],
                                         ['g', '9.80', 'g=9.80: нужен один знак после запятой'],
                                         ['v0', '2.5e2', 'v0=2.5e2: нужно целое число от 10 до 990 м/с']]) {
    const input = page.locator(`#problem-form input[name="${field}"]`);
    const before = await input.inputValue();
    await input.fill(typed);
    await page.locator('#problem-link').click();
    const said = await page.locator('#problem-copied').innerText();
    assert.ok(said.startsWith('Задача не принята: ' + refused), `${typed}: ${said}`);
    assert.equal(await input.evaluate((e) => e.validationMessage.startsWith(e.name + '=')), true, typed);
    await input.fill(before);
  }
  await page.locator('#problem-link').click();
  await page.locator('#problem-copied').filter({ hasText: 'h=2000' }).waitFor();
  const link = (await page.locator('#problem-copied').innerText()).replace(/^[^:]*: /, '');
  assert.deepEqual(Object.fromEntries(new URL(link).searchParams),
                   { scale: 'integer', h: '2000', L: '3000', v0: '250', g: '9.8' });
  // Typing in the form does not reach the lesson: the menu is still there.
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  await page.getByRole('button', { name: 'Начать урок с этой задачей' }).click();
  await page.waitForURL(/h=2000/);
  await page.waitForFunction(() => document.title === 'Мишень — своя задача');
  await page.close();
});

test('the data screen on F2 changes the problem and the page\'s title', { timeout: 60000 }, async () => {
  const page = await menuAt('?variant=7');
  await page.keyboard.press('F2');
  await page.waitForFunction(() => document.getElementById('mirror').textContent.includes('ДАННЫЕ ЗАДАЧИ'));
  // h typed on the page's own keys: the digits and Backspace, without V0's steps.
  await page.mouse.click(2, 2);
  const digit = (name) => page.getByRole('button', { name, exact: true });
  await digit('2').waitFor({ state: 'visible' });
  assert.equal(await page.getByRole('button', { name: 'Скорость больше', exact: true }).isVisible(), false);
  for (const name of ['2', '0', '0', '5', 'Стереть', '0']) await digit(name).click();
  await page.waitForFunction(() => document.getElementById('mirror').textContent.includes('h =2000_'));
  for (const key of ['ArrowDown', '3', '0', '0', '0', 'ArrowDown', '2', '5', '0', 'Enter']) {
    await page.keyboard.press(key);
  }
  await page.waitForFunction(() => document.title === 'Мишень — своя задача');
  await digit('2').waitFor({ state: 'hidden' });
  // The form follows the problem the data screen accepted.
  assert.equal(await page.locator('#problem-form input[name="h"]').inputValue(), '2000');
  const lines = await solutionLines(page);
  assert.ok(lines.includes('tg   =2000/3000=0.67'), lines.join('\n'));
  await page.close();
});

test('«Варианты и ответы» prints a card per variant and the key on its own page', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1000, height: 800 } });
  await page.goto(site.server.url + 'answers.html?from=1&to=30');
  await page.waitForFunction(() => document.body.getAttribute('data-ready') === '30');
  assert.equal(await page.locator('.card').count(), 30);
  assert.match(await page.locator('.card').first().innerText(), /h = 870 м, начальная скорость снаряда V₀ = 95 м\/с, расстояние по горизонтали от орудия до дирижабля L = 1530 м, g = 9,8 м\/с²/);
  // Variants 1 and 2 worked by hand (tests/problem/answer_sheet_test.cpp).
  const cells = (n) => page.locator('#answers tr').nth(n).locator('td').allInnerTexts();
  // α to a tenth with the solution's whole degrees, tg α, and the meeting's time.
  assert.deepEqual(await cells(0), ['1', '870', '1530', '95', '29,6 (30)', '0,57', '13,3', '18,5',
                                    't2 > t1: бомба упадёт раньше; нужна V₀ ≥ 132,1 м/с']);
  assert.deepEqual(await cells(1), ['2', '1240', '2060', '190', '31,0 (31)', '0,60', '15,9', '12,7',
                                    't2 ≤ t1: встреча через 12,7 с на высоте 455 м']);
  // Six cards a sheet, every sheet a page of its own, each card with a line for the pupil.
  assert.deepEqual(await page.locator('.sheet').evaluateAll((sheets) => sheets.map((s) => s.children.length)),
                   [6, 6, 6, 6, 6]);
  assert.match(await page.locator('.card').nth(7).innerText(), /Фамилия, имя _+ +Класс _+/);
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.locator('#key').evaluate((e) => getComputedStyle(e).breakBefore), 'page');
  assert.equal(await page.locator('.sheet').nth(1).evaluate((e) => getComputedStyle(e).breakBefore), 'page');
  // Neither form (the run of variants, the class list) is printed.
  assert.deepEqual(await page.locator('.controls').evaluateAll((forms) => forms.map((e) => getComputedStyle(e).display)),
                   ['none', 'none']);
  await page.close();
});

test('a card keeps each number with its unit on one line, however narrow', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 420, height: 800 } });
  await page.goto(site.server.url + 'answers.html?from=1&to=6');
  await page.waitForFunction(() => document.body.getAttribute('data-ready') === '6');
  // Every given's box is one line high: its text never wraps inside it.
  const heights = await page.locator('.card .given').evaluateAll((givens) => givens.map((g) => {
    const line = parseFloat(getComputedStyle(g).lineHeight) || 16;
    return [g.textContent, g.getClientRects().length, g.getBoundingClientRect().height <= 1.5 * line];
  }));
  assert.equal(heights.length, 6 * 4);
  for (const [text, rects, oneLine] of heights) assert.ok(rects === 1 && oneLine, `«${text}» is split`);
  assert.deepEqual(heights.slice(0, 4).map((h) => h[0]), ['h = 870 м', 'V₀ = 95 м/с', 'L = 1530 м', 'g = 9,8 м/с²']);
  await page.close();
});

test('a range of variants the lesson does not have is refused in Russian, and nothing is printed', { timeout: 60000 }, async () => {
  const page = await site.browser.newPage({ viewport: { width: 1000, height: 800 } });
  for (const range of ['from=0&to=5', 'from=1&to=1000', 'from=9&to=3', 'from=abc&to=3']) {
    await page.goto(site.server.url + 'answers.html?' + range);
    await page.waitForFunction(() => document.body.getAttribute('data-ready') === '0');
    const message = await page.locator('#failure').innerText();
    assert.match(message, /целые числа от 1 до 999/, range);
    assert.doesNotMatch(message, /[A-Za-z]{3,}/, `${range}: ${message}`);
    await page.emulateMedia({ media: 'print' });
    for (const part of ['#cards', '#key']) {
      assert.equal(await page.locator(part).evaluate((e) => getComputedStyle(e).display), 'none', `${range}: ${part}`);
    }
    await page.emulateMedia({ media: 'screen' });
  }
  await page.close();
});
