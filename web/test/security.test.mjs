// What the page allows and what make web-serve answers: the page runs under a
// Content-Security-Policy that lets nothing run or style it but mishen.js (and
// the WebAssembly it compiles) and its own script and style sheet by their
// hashes, with no handler attributes in the markup; the server answers only
// requests addressed to its own host names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { request } from 'node:http';
import { join } from 'node:path';
import { servedPageAndBrowser, siteDir, waitForArea, webDir } from './support.mjs';

const brown = [170, 85, 0];
const cyan = [0, 170, 170];

const site = servedPageAndBrowser();

test('the page runs to the menu under its content policy, which refuses any other inline script', { timeout: 60000 }, async () => {
  const context = await site.browser.newContext({ viewport: { width: 1024, height: 768 } });
  await context.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
  const page = await context.newPage();
  await page.goto(site.server.url);
  await waitForArea(page, [184, 432, 439, 447], cyan, { least: 100 });
  await page.keyboard.press('Enter');
  await waitForArea(page, [170, 130, 370, 130], brown, { least: 201 });
  assert.deepEqual(await page.evaluate(() => window.violations), [], 'nothing the page needs is refused');

  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  assert.match(policy, /default-src 'none'/);
  assert.match(policy, /script-src 'self' 'sha256-[A-Za-z0-9+/]{43}=' 'wasm-unsafe-eval'(;|$)/);
  assert.match(policy, /connect-src (data:|'self')(;|$)/);
  assert.match(policy, /style-src 'self' 'sha256-[A-Za-z0-9+/]{43}='(;|$)/);
  assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*/);
  const handlers = await page.evaluate(() => [...document.querySelectorAll('*')]
    .flatMap((element) => [...element.attributes].filter((a) => a.name.startsWith('on'))
      .map((a) => `${element.tagName} ${a.name}`)));
  assert.deepEqual(handlers, [], 'no handler attributes');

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

// Starts make web-serve's server on a free port: { port, stop }.
async function startServer() {
  const child = spawn('python3', [join(webDir, 'serve.py'), '--directory', siteDir, '--port', '0'],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = /127\.0\.0\.1:(\d+)\//.exec(out);
      if (found) resolve(Number(found[1]));
    });
    child.once('exit', (status) => reject(new Error(`serve.py ended with ${status}`)));
  });
  return { port, stop: () => new Promise((done) => { child.once('exit', done); child.kill(); }) };
}

// The status of a request for / with this Host header (null: none at all).
const statusFor = (port, host) => new Promise((resolve, reject) => {
  const headers = host === null ? {} : { Host: host };
  const call = request({ host: '127.0.0.1', port, path: '/', headers, setHost: host !== null }, (response) => {
    response.resume();
    resolve(response.statusCode);
  });
  call.once('error', reject);
  call.end();
});

test('make web-serve answers only requests to its own host names', { timeout: 30000 }, async () => {
  const server = await startServer();
  try {
    const p = server.port;
    const cases = [
      [`127.0.0.1:${p}`, 200],
      [`localhost:${p}`, 200],
      [`LOCALHOST:${p}`, 200],
      ['localhost', 421],                 // another port: what the browser sends for port 80
      [`attacker.example:${p}`, 421],     // a rebound name
      [`localhost.attacker.example:${p}`, 421],
      [`127.0.0.1:${p + 1}`, 421],
      [null, 421],                        // no Host at all
    ];
    for (const [host, expected] of cases) {
      assert.equal(await statusFor(p, host), expected, `Host: ${host}`);
    }
  } finally {
    await server.stop();
  }
});
