// Which of the wasm's functions the first screen runs, for wasm-split: the
// page built with an instrumented wasm is opened in Chromium on the phone
// as a player opens it (a first visit, then returns with its saves, a
// turn of the phone, the page hidden and shown again), and with the
// address's options the tests use; with the puzzles held back, since what
// they bring waits for the second part anyway. Each visit's profile is
// written, and the profiles are merged into one.
//   node web/split_profile.mjs PAGE_DIR PROFILE --wasm-split PATH
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {PHONE, launch} from '../tests/web/browser.mjs';
import {serve} from './serve.mjs';

const [pageDir, profile] = process.argv.slice(2);
const i = process.argv.indexOf('--wasm-split');
const wasmSplit = i > 0 ? process.argv[i + 1] : 'wasm-split';
if (!pageDir || !profile) {
  console.error('usage: node web/split_profile.mjs PAGE_DIR PROFILE --wasm-split PATH');
  process.exit(2);
}

// The instance's exports, where the instrumentation's own export is.
function keepExports() {
  const keep = (p) => p.then((r) => {
    window.splitExports = (r.instance || r).exports;
    return r;
  });
  const streaming = WebAssembly.instantiateStreaming;
  const plain = WebAssembly.instantiate;
  if (streaming) WebAssembly.instantiateStreaming = (...a) => keep(streaming(...a));
  WebAssembly.instantiate = (...a) => keep(plain(...a));
}

async function visit(page, url, n) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
  // The first screen's own animations and timers.
  await page.waitForTimeout(1500);
  const size = page.viewportSize();
  await page.setViewportSize({width: size.height, height: size.width});
  await page.waitForTimeout(500);
  await page.setViewportSize(size);
  await page.evaluate(() => {
    Module._web_visibility(Module.game, 1);
    Module._web_visibility(Module.game, 0);
  });
  await page.waitForTimeout(500);
  const bytes = await page.evaluate(() => {
    const room = 1 << 20;
    const at = Module._malloc(room);
    const length = window.splitExports.__write_profile(at, room);
    return Array.from(Module.HEAPU8.subarray(at, at + length));
  });
  const file = `${profile}.${n}`;
  fs.writeFileSync(file, Buffer.from(bytes));
  return file;
}

const server = await serve(pageDir, 0);
const browser = await launch();
const files = [];
try {
  const url = `http://localhost:${server.address().port}/`;
  const context = await browser.newContext({...PHONE, serviceWorkers: 'block'});
  await context.addInitScript(keepExports);
  // Never answered: the first screen does without the puzzles.
  await context.route('**/crossword.data', () => {});
  const page = await context.newPage();
  page.on('pageerror', (e) => {
    console.error(`page error: ${e.message}`);
    process.exitCode = 1;
  });
  for (const query of ['', '', '?howto=off', '?ads=fill&howto=off', '?ads=none', '?ads=off']) {
    files.push(await visit(page, url + query, files.length));
  }
  await context.close();
} finally {
  await browser.close();
  server.close();
}
if (process.exitCode) process.exit(process.exitCode);
execFileSync(wasmSplit, ['--merge-profiles', ...files, '-o', profile], {stdio: 'inherit'});
for (const f of files) fs.unlinkSync(f);
