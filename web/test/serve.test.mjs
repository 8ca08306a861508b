// What make web-serve (web/serve.py) answers: only requests addressed to its
// own host names; a malformed request or one for a path outside the folder a
// 400, with no traceback; a request that does not arrive whole within a few
// seconds is dropped, idle connections cost no thread each, and the Server
// header names no version. The server is driven over plain sockets, so that
// the bytes of a request are exactly the ones written here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { request } from 'node:http';
import { connect } from 'node:net';
import { join } from 'node:path';
import { launchBrowser, siteDir, waitForArea, webDir } from './support.mjs';

// Starts make web-serve's server on a free port: { port, pid, stderr(), stop }.
async function startServer() {
  const child = spawn('python3', [join(webDir, 'serve.py'), '--directory', siteDir, '--port', '0'],
                      { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  child.stderr.on('data', (chunk) => { errors += chunk; });
  const port = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = /127\.0\.0\.1:(\d+)\//.exec(out);
      if (found) resolve(Number(found[1]));
    });
    child.once('exit', (status) => reject(new Error(`serve.py ended with ${status}: ${errors}`)));
  });
  return {
    port,
    pid: child.pid,
    stderr: () => errors,
    stop: () => new Promise((done) => {
      if (child.exitCode !== null) return done();
      child.once('exit', done);
      child.kill();
    }),
  };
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

// Writes the request's pieces (strings, or numbers: pauses in ms between them)
// to a new connection and collects what comes back until the server closes it:
// { status (null: no answer at all), head (the answer's status line and
// headers), closedAfter (ms from the first byte written) }.
function exchange(port, ...pieces) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1');
    const chunks = [];
    let started;
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.once('error', (error) => (error.code === 'ECONNRESET' ? undefined : reject(error)));
    socket.once('close', () => {
      const text = Buffer.concat(chunks).toString('latin1');
      const found = /^HTTP\/1\.[01] (\d{3})/.exec(text);
      resolve({
        status: found ? Number(found[1]) : null,
        head: text.split('\r\n\r\n')[0],
        closedAfter: Date.now() - started,
      });
    });
    socket.once('connect', async () => {
      started = Date.now();
      for (const piece of pieces) {
        if (typeof piece === 'number') await new Promise((done) => setTimeout(done, piece));
        else if (!socket.destroyed) socket.write(Buffer.from(piece, 'latin1'));
      }
    });
  });
}

const getRequest = (port, target, host = `127.0.0.1:${port}`) => `GET ${target} HTTP/1.1\r\nHost: ${host}\r\n\r\n`;

// Ends the test with a failure if `promise` has not settled within ms.
function within(ms, promise, what) {
  let timer;
  return Promise.race([
    promise.finally(() => clearTimeout(timer)),
    new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`${what}: nothing within ${ms} ms`)), ms); }),
  ]);
}

// The number of threads of a process (Linux).
async function threadsOf(pid) {
  const status = await readFile(`/proc/${pid}/status`, 'utf8');
  return Number(/^Threads:\s+(\d+)/m.exec(status)[1]);
}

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

test('make web-serve serves the folder with the content types the page needs', { timeout: 30000 }, async () => {
  const server = await startServer();
  try {
    const cases = [
      ['/', 200, /^text\/html/],
      ['/index.html', 200, /^text\/html/],
      ['/answers.html?from=1&to=%ff', 200, /^text\/html/],   // the query is the page's to read
      ['/mishen.js', 200, /^text\/javascript/],
      ['/answers.js', 200, /^text\/javascript/],
      ['/problem.js', 200, /^text\/javascript/],
      ['/problem.css', 200, /^text\/css/],
      ['/scorm.js', 200, /^text\/javascript/],
      ['/offline.js', 200, /^text\/javascript/],
      ['/sw.js', 200, /^text\/javascript/],              // a worker's script must be JavaScript
      ['/manifest.webmanifest', 200, /^application\/manifest\+json/],
      ['/icon-192.png', 200, /^image\/png$/],
      ['/%69ndex.html', 200, /^text\/html/],                  // an encoded letter is still the letter
      ['/nothing-here.html', 404, /^text\/html/],             // the error page
    ];
    for (const [target, status, type] of cases) {
      const answer = await exchange(server.port, getRequest(server.port, target));
      assert.equal(answer.status, status, `${target}: ${answer.head}`);
      assert.match(/^content-type: *(.*)$/im.exec(answer.head)?.[1] ?? '', type, `${target}: ${answer.head}`);
    }
  } finally {
    await server.stop();
  }
});

test('a malformed request or a path outside the folder gets 400, and the server prints no traceback', { timeout: 30000 }, async () => {
  const server = await startServer();
  try {
    const cases = [
      '/%00',                          // a NUL, which no file name holds
      '/index.html%00.png',
      '/\x00',                         // a raw one
      '/%0a',                          // other control characters
      '/%zz',                          // not a percent-encoding
      '/%',
      '/index.html%2',
      '/%ff',                          // not UTF-8
      '/%c3%28',
      '/%ed%a0%80',                    // a lone surrogate in UTF-8's form
      '/../index.html',                // out of the folder
      '/%2e%2e/%2e%2e/etc/passwd',
      '/..%2f..%2fetc%2fpasswd',       // an encoded slash inside a name
      'index.html',                    // not a path at all
      `http://127.0.0.1:${server.port}/index.html`,
    ];
    for (const target of cases) {
      const answer = await exchange(server.port, getRequest(server.port, target));
      assert.equal(answer.status, 400, `${JSON.stringify(target)}: ${answer.head}`);
    }
    assert.doesNotMatch(server.stderr(), /Traceback|Error:/, 'the server\'s standard error');
  } finally {
    await server.stop();
  }
});

test('a request that does not arrive whole within a few seconds is dropped; a slow whole one is answered', { timeout: 30000 }, async () => {
  const server = await startServer();
  try {
    const p = server.port;
    const headerByteBySecond = [`GET / HTTP/1.1\r\nHost: 127.0.0.1:${p}\r\n`];
    for (const c of 'X-Slow: 1234567890abcdef') headerByteBySecond.push(1000, c);
    const [idle, dripping, slow] = await Promise.all([
      within(12000, exchange(p), 'a connection that sends nothing'),
      within(12000, exchange(p, ...headerByteBySecond), 'a request a byte a second'),
      within(12000, exchange(p, `GET / HTTP/1.1\r\n`, 600, `Host: 127.0.0.1:${p}\r\n`, 600, '\r\n'), 'a slow request'),
    ]);
    for (const [what, answer] of [['nothing sent', idle], ['a byte a second', dripping]]) {
      assert.ok(answer.closedAfter < 10000, `${what}: closed after ${answer.closedAfter} ms`);
      assert.ok(answer.status === null || answer.status === 408, `${what}: ${answer.head}`);
    }
    assert.equal(slow.status, 200, slow.head);
  } finally {
    await server.stop();
  }
});

test('a thousand idle connections take no thread each, and a request beside them is answered at once', { timeout: 60000 }, async () => {
  const server = await startServer();
  const idle = [];
  try {
    const threadsBefore = await threadsOf(server.pid);
    const opened = [];
    for (let i = 0; i < 1000; ++i) {
      const socket = connect(server.port, '127.0.0.1');
      socket.on('error', () => {});    // the server may close the oldest of them
      idle.push(socket);
      opened.push(new Promise((done) => { socket.once('connect', done); socket.once('close', done); }));
    }
    await within(20000, Promise.all(opened), 'opening the connections');
    let most = 0;
    for (let i = 0; i < 10; ++i) {
      most = Math.max(most, await threadsOf(server.pid));
      await new Promise((done) => setTimeout(done, 100));
    }
    assert.ok(most <= threadsBefore + 16, `${most} threads with 1000 idle connections (${threadsBefore} before)`);
    const started = Date.now();
    const answer = await within(2000, exchange(server.port, getRequest(server.port, '/')), 'a request beside them');
    assert.equal(answer.status, 200, answer.head);
    assert.ok(Date.now() - started < 2000);
  } finally {
    for (const socket of idle) socket.destroy();
    await server.stop();
  }
});

test('the Server header names no version of anything', { timeout: 30000 }, async () => {
  const server = await startServer();
  try {
    const p = server.port;
    const cases = [
      getRequest(p, '/'),
      getRequest(p, '/nothing-here.html'),
      getRequest(p, '/', 'attacker.example'),
      getRequest(p, '/%00'),
      'NONSENSE\r\n\r\n',
    ];
    for (const sent of cases) {
      const answer = await exchange(p, sent);
      assert.notEqual(answer.status, null, `${JSON.stringify(sent)}: an answer`);
      const header = /^server: *(.*)$/im.exec(answer.head)?.[1] ?? '';
      assert.doesNotMatch(header, /python|http|\d/i, `${JSON.stringify(sent)}: Server: ${header}`);
    }
  } finally {
    await server.stop();
  }
});

// The installable, offline page as make web-serve serves it: a service
// worker takes it, and a reload without a network after the first visit runs
// the lesson.
test('make web-serve serves the offline page, which then reloads without a network', { timeout: 60000 }, async () => {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    const titlePrompt = [184, 432, 439, 447];  // the title screen's cyan prompt, row 28
    const cyan = [0, 170, 170];
    await page.goto(`http://127.0.0.1:${server.port}/`);
    await waitForArea(page, titlePrompt, cyan, { least: 100 });
    const deadline = Date.now() + 20000;
    while (!(await page.evaluate(() => !!navigator.serviceWorker.controller))) {
      if (Date.now() > deadline) throw new Error('no service worker took the page');
      await page.waitForTimeout(100);
    }
    await context.setOffline(true);
    await page.reload();
    await waitForArea(page, titlePrompt, cyan, { least: 100 });
  } finally {
    await browser.close();
    await server.stop();
  }
  assert.equal(server.stderr().includes('Traceback'), false);
});
