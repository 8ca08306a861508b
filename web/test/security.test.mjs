// What the pages allow: the lesson's page and «Варианты и ответы» each run
// under a Content-Security-Policy that lets nothing run or style them but
// their own script files (and the WebAssembly those compile) and their own
// inline script and style sheet by their hashes, with no handler attributes
// in the markup; none of the usual ways to run or style something else
// (an injected script, a handler, evaluated strings, a javascript: or data:
// URL, a frame's markup, a <base>, a script or a request elsewhere, an
// injected style sheet) works on either. What make web-serve answers is
// test/serve.test.mjs's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { servedPageAndBrowser, waitForArea } from './support.mjs';

const brown = [170, 85, 0];
const cyan = [0, 170, 170];

const site = servedPageAndBrowser();

// The page's own policy: its script files and its one inline script and style
// sheet by their hashes, the WebAssembly, nothing inline by name; and no
// handler attributes in its markup.
async function assertStrictPolicy(page) {
  const policy = await page.evaluate(() =>
    document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '(none)');
  assert.match(policy, /default-src 'none'/);
  assert.match(policy, /script-src 'self' 'sha256-[A-Za-z0-9+/]{43}=' 'wasm-unsafe-eval'(;|$)/);
  assert.match(policy, /connect-src (data:|'self')(;|$)/);
  assert.match(policy, /style-src 'self' 'sha256-[A-Za-z0-9+/]{43}='(;|$)/);
  assert.match(policy, /base-uri 'none'(;|$)/);
  assert.match(policy, /form-action 'self'(;|$)/);
  assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*/);
  const handlers = await page.evaluate(() => [...document.querySelectorAll('*')]
    .flatMap((element) => [...element.attributes].filter((a) => a.name.startsWith('on'))
      .map((a) => `${element.tagName} ${a.name}`)));
  assert.deepEqual(handlers, [], 'no handler attributes');
}

// A context whose pages record what their content policy refuses
// (window.violations: "directive blocked-URI").
async function recordingContext() {
  const context = await site.browser.newContext({ viewport: { width: 1024, height: 768 } });
  await context.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
  return context;
}

test('the page runs to the menu under its content policy, which refuses any other inline script', { timeout: 60000 }, async () => {
  const context = await recordingContext();
  const page = await context.newPage();
  await page.goto(site.server.url);
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  assert.deepEqual(await page.evaluate(() => window.violations), [], 'nothing the page needs is refused');

  await assertStrictPolicy(page);

  const ran = await page.evaluate(async () => {
    const script = document.createElement('script');
    script.textContent = 'window.injected = true;';
    document.body.appendChild(script);
    await new Promise((done) => setTimeout(done, 100));
    return window.injected === true;
  });
  assert.equal(ran, false, 'an injected inline script does not run');
  assert.ok((await page.evaluate(() => window.violations)).some((v) => v.startsWith('script-src')),
            'and is reported as refused');
  await context.close();
});

// «Варианты и ответы» once it has printed variants 1 to 30.
async function answersPrinted(page) {
  await page.goto(site.server.url + 'answers.html?from=1&to=30');
  await page.waitForFunction(() => document.body.getAttribute('data-ready') === '30');
  assert.equal(await page.locator('.card').count(), 30);
  assert.equal(await page.locator('#answers tr').count(), 30);
}

test('«Варианты и ответы» prints its cards and key under a policy as strict as the lesson page\'s', { timeout: 60000 }, async () => {
  const context = await recordingContext();
  const page = await context.newPage();
  await answersPrinted(page);
  assert.deepEqual(await page.evaluate(() => window.violations), [], 'nothing the page needs is refused');
  await assertStrictPolicy(page);
  await context.close();
});

// Another origin (localhost beside the pages' 127.0.0.1) that hands anyone a
// script setting window.ran and answers any request; `asked` lists the paths
// it was asked for.
async function elsewhere() {
  const asked = [];
  const server = createServer((request, response) => {
    asked.push(request.url);
    response.writeHead(200, { 'Content-Type': 'text/javascript', 'Access-Control-Allow-Origin': '*' });
    response.end('window.ran = true;');
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://localhost:${server.address().port}/`,
    asked,
    close: () => new Promise((done) => server.close(done)),
  };
}

// Each a way to run or style something the page's author did not write, done
// in the page (waiting for what it loads, whether or not that is refused); it
// worked when window.ran is true shortly after. Those whose effect is not a
// script running see to window.ran themselves.
const ways = [
  ['an injected inline script', () => {
    const script = document.createElement('script');
    script.textContent = 'window.ran = true;';
    document.body.append(script);
  }],
  ['a handler attribute', async () => {
    const holder = document.createElement('div');
    holder.innerHTML = '<img src="data:," alt="" onerror="window.ran = true">';
    await new Promise((done) => holder.firstChild.addEventListener('error', done));
    document.body.append(holder);
  }],
  // Strings are evaluated in a task of the page's own: within the test's own
  // evaluation the browser's debugger lets them through whatever the policy.
  ['eval', () => {
    setTimeout(() => { try { eval('window.ran = true'); } catch { /* refused */ } }, 0);
  }],
  ['new Function', () => {
    setTimeout(() => { try { new Function('window.ran = true')(); } catch { /* refused */ } }, 0);
  }],
  ['setTimeout with a string', () => {
    setTimeout('window.ran = true', 0);
  }],
  ['a javascript: link', () => {
    const link = document.createElement('a');
    link.href = 'javascript:void (window.ran = true)';
    document.body.append(link);
    link.click();
  }],
  ['a data: script', async () => {
    const script = document.createElement('script');
    script.src = 'data:text/javascript,window.ran%20%3D%20true';
    const settled = new Promise((done) => { script.addEventListener('load', done); script.addEventListener('error', done); });
    document.body.append(script);
    await settled;
  }],
  ['a frame\'s srcdoc', async () => {
    const frame = document.createElement('iframe');
    frame.srcdoc = '<script>parent.ran = true;</' + 'script>';
    const loaded = new Promise((done) => frame.addEventListener('load', done));
    document.body.append(frame);
    await loaded;
  }],
  ['a <base> elsewhere', (other) => {
    const base = document.createElement('base');
    base.href = other;
    document.head.prepend(base);
    window.ran = document.baseURI.startsWith(other);
    base.remove();
  }],
  ['a script from elsewhere', async (other) => {
    const script = document.createElement('script');
    script.src = other + 'script.js';
    const settled = new Promise((done) => { script.addEventListener('load', done); script.addEventListener('error', done); });
    document.body.append(script);
    await settled;
  }],
  ['fetch elsewhere', async (other) => {
    await fetch(other + 'fetched', { mode: 'no-cors' }).then(() => { window.ran = true; }, () => {});
  }],
  ['an injected style sheet', () => {
    const style = document.createElement('style');
    style.textContent = ':root { --injected: yes; }';
    document.head.append(style);
    window.ran = getComputedStyle(document.documentElement).getPropertyValue('--injected').trim() === 'yes';
    style.remove();
  }],
];

const pages = [
  ['the lesson page', async (page) => {
    await page.goto(site.server.url);
    await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  }],
  ['«Варианты и ответы»', answersPrinted],
];

for (const [name, open] of pages) {
  test(`none of ${ways.length} ways to run or style something else works on ${name}`, { timeout: 60000 }, async () => {
    const other = await elsewhere();
    const context = await recordingContext();
    try {
      const page = await context.newPage();
      await open(page);
      const worked = [];
      for (const [way, attempt] of ways) {
        await page.evaluate(() => { window.ran = false; });
        await page.evaluate(attempt, other.url);
        await page.waitForTimeout(300);
        if (await page.evaluate(() => window.ran === true)) worked.push(way);
      }
      assert.deepEqual(worked, [], `what worked on ${name}`);
      assert.deepEqual(other.asked, [], 'nothing was asked of another origin');
      assert.ok((await page.evaluate(() => window.violations)).length > 0, 'the refusals are reported');
    } finally {
      await context.close();
      await other.close();
    }
  });
}
