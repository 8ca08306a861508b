// The key help on the page: F1 and «Клавиши» show every key of the lesson
// and of the classroom over the picture; the next key or press only closes
// it, and never reaches the lesson.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageAtMenu, servedPageAndBrowser, waitForArea } from './support.mjs';

const site = servedPageAndBrowser();
const white = [255, 255, 255];
const black = [0, 0, 0];
const arrowCell = (row) => [184, 16 * (row - 1), 191, 16 * row - 1];

test('F1 and «Клавиши» show the keys until the next key or press, which the lesson never sees', { timeout: 60000 }, async () => {
  const page = await pageAtMenu(site, { width: 1024, height: 768 });
  const help = page.locator('#help');
  await waitForArea(page, arrowCell(10), white, { least: 8, only: [white, black] });

  await page.keyboard.press('F1');
  await help.waitFor({ state: 'visible' });
  const text = await help.innerText();
  for (const line of ['Вверх, Вниз', 'Enter', 'Esc', 'F2', 'F3', 'Пробел, Pause', 'шаг на паузе', 'медленнее',
                      'Во весь экран', 'Снимок', 'F1']) {
    assert.ok(text.includes(line), `the help names «${line}»: ${text}`);
  }
  // The key that closes the help does not move the menu's arrow; the next one does.
  await page.keyboard.press('ArrowDown');
  await help.waitFor({ state: 'hidden' });
  await page.waitForTimeout(500);
  await waitForArea(page, arrowCell(10), white, { least: 8, only: [white, black] });
  await page.keyboard.press('ArrowDown');
  await waitForArea(page, arrowCell(12), white, { least: 8, only: [white, black] });

  // «Клавиши» among the buttons; a press anywhere closes the help, and its click does nothing.
  await page.mouse.click(5, 5);
  await page.getByRole('button', { name: 'Клавиши', exact: true }).click();
  await help.waitFor({ state: 'visible' });
  await page.getByRole('button', { name: 'Вниз', exact: true }).click();
  await help.waitFor({ state: 'hidden' });
  await page.waitForTimeout(500);
  await waitForArea(page, arrowCell(12), white, { least: 8, only: [white, black] });
  await page.close();
});
