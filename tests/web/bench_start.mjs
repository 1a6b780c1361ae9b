// The page's start on a phone, against the least page of the same emcc
// (bench/web/minimal_page.*, a canvas filled once from main()): cold loads
// in fresh profiles, alternated, on the phone profile (4x slower processor,
// a slow 4G network), medians reported with the machine's load.
//   node tests/web/bench_start.mjs [--loads N] [--cpu RATE] [--no-network]
// Figures per page: first contentful paint, the first frame (the game's
// first drawn frame; the reference's fill), the wasm ready to the first
// frame, the bytes that came before the first frame, and those of the
// whole first visit: every response the page itself took (encoded bytes,
// the page's own address included) until its input goes live, once the
// wasm's second part and the rest of the faces are in. A first visit
// fetches no puzzle until one is opened. The offline copy comes after: the
// worker fetches what the page did not (crossword.data), and would only
// revalidate the rest in a browser that keeps its cache; that is reported
// on its own, counted as the server sent it.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {serve} from '../../web/serve.mjs';
import {PAGE_DIR, PHONE, ROOT, launch} from './browser.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const LOADS = arg('--loads', 9);
const CPU = arg('--cpu', 4);
// Lighthouse's phone: 150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up.
const NETWORK = process.argv.includes('--no-network') ? null :
  {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8};
const MINIMAL_DIR = process.env.CROSSWORD_MINIMAL_DIR || path.join(ROOT, 'build/web-minimal');

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Waits for an expression of the page to be true, asked through the
// protocol itself: playwright's own waiting puts its helper script into the
// page, whose compiling (about 40 ms on the slowed processor) would fall
// inside the start being measured.
async function until(cdp, expression, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const {result} = await cdp.send('Runtime.evaluate', {expression, returnByValue: true});
    if (result.value === true) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${expression}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

async function coldLoad(browser, url, server) {
  const sent = [];
  if (server) server.onSent = (name, n) => sent.push([name, n]);
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  if (NETWORK) await cdp.send('Network.emulateNetworkConditions', NETWORK);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: CPU});
  await page.goto(url, {waitUntil: 'commit'});
  await until(cdp, 'Boolean(window.Module && Module.firstFrameMs > 0)', 60000);
  // The paint entry comes a frame after the paint.
  await until(cdp, "performance.getEntriesByName('first-contentful-paint').length > 0", 10000);
  // The reference page has nothing more to come.
  await until(cdp, 'Boolean(Module.dataReady || !Module.onReady)', 60000);
  const offline = server ? await offlineCopyBytes(page, sent) : null;
  const r = await page.evaluate(() => {
    const frame = Module.firstFrameMs;
    const nav = performance.getEntriesByType('navigation')[0];
    let before = nav.encodedBodySize;
    let all = nav.encodedBodySize;
    for (const e of performance.getEntriesByType('resource')) {
      all += e.encodedBodySize;
      if (e.responseEnd <= frame) before += e.encodedBodySize;
    }
    return {
      fcp: performance.getEntriesByName('first-contentful-paint')[0].startTime,
      frame,
      wasmToFrame: Module.wasmReadyMs ? frame - Module.wasmReadyMs : null,
      buildToFrame: Module.readyMs ? frame - Module.readyMs : null,
      // Until then the player's input waits.
      allIn: Module.dataReadyMs || null,
      before,
      all,
      // Calls that needed the second part before it came, each of which
      // fetched it there and then.
      early: Module.deferredEarly || 0,
    };
  });
  await context.close();
  if (server) server.onSent = null;
  return {...r, offline};
}

// What the worker's offline copy fetched that the page had not.
async function offlineCopyBytes(page, sent) {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const taken = new Set(await page.evaluate(() => [
    ...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource'),
  ].map((e) => new URL(e.name).pathname.replace(/\/$/, '/index.html'))));
  return sent.filter(([name]) => !taken.has(name)).reduce((a, [, n]) => a + n, 0);
}

const browser = await launch();
const game = await serve(PAGE_DIR, 0);
const minimal = await serve(MINIMAL_DIR, 0);
const load = [os.loadavg()[0]];
const runs = {game: [], minimal: []};
try {
  const url = (s) => `http://localhost:${s.address().port}/`;
  for (let i = 0; i < LOADS; i++) {
    // Alternated, so that a change of the machine's load falls on both.
    runs.minimal.push(await coldLoad(browser, url(minimal)));
    runs.game.push(await coldLoad(browser, url(game), game));
  }
} finally {
  load.push(os.loadavg()[0]);
  await browser.close();
  game.close();
  minimal.close();
}

const pick = (name, key) => {
  const xs = runs[name].map((r) => r[key]).filter((v) => v !== null);
  return xs.length ? median(xs) : null;
};
const report = {
  profile: {cpu_slowdown: CPU, network: NETWORK, loads: LOADS, load_average: load},
  median: Object.fromEntries(['game', 'minimal'].map((n) => [n, {
    fcp_ms: pick(n, 'fcp'), first_frame_ms: pick(n, 'frame'), wasm_ready_to_frame_ms: pick(n, 'wasmToFrame'),
    built_to_frame_ms: pick(n, 'buildToFrame'), all_in_ms: pick(n, 'allIn'), before_frame_bytes: pick(n, 'before'), all_bytes: pick(n, 'all'),
    offline_copy_bytes: pick(n, 'offline'),
    early_calls: Math.max(...runs[n].map((r) => r.early)),
  }])),
  runs,
};
fs.writeFileSync(path.join(ROOT, 'build/web-bench-start.json'), JSON.stringify(report, null, 2));
const g = report.median.game;
const m = report.median.minimal;
const ms = (v) => (v === null ? 'not marked' : v.toFixed(0) + ' ms');
const kB = (n) => (n / 1000).toFixed(1) + ' kB';
console.log(`phone profile: processor ${CPU}x slower, ` +
    (NETWORK ? `${NETWORK.latency} ms round trips, ${NETWORK.downloadThroughput * 8 / 1e6} Mbit/s` : 'no network limits') +
    `; medians of ${LOADS} alternated cold loads; load average ${load.map((l) => l.toFixed(1)).join(' -> ')}`);
console.log(`first contentful paint: ${ms(g.fcp_ms)} against the reference page's ${ms(m.fcp_ms)}: ` +
    `${(g.fcp_ms / m.fcp_ms).toFixed(2)}x (aim 1.3x)`);
console.log(`first frame:            ${ms(g.first_frame_ms)} against ${ms(m.first_frame_ms)}: ` +
    `${(g.first_frame_ms / m.first_frame_ms).toFixed(2)}x (aim 2x)`);
console.log(`wasm ready to the first frame: ${ms(g.wasm_ready_to_frame_ms)} ` +
    `(the game built to its first frame: ${ms(g.built_to_frame_ms)}); the reference's: ${ms(m.wasm_ready_to_frame_ms)}`);
console.log(`transfer before the first frame: ${kB(g.before_frame_bytes)} (aim 220 kB); ` +
    `the reference's ${kB(m.before_frame_bytes)}`);
console.log(`the whole first visit (the page's own, until its input is live): ${kB(g.all_bytes)}, ` +
    `all in at ${ms(g.all_in_ms)}; calls that fetched the wasm's second part themselves: ${g.early_calls}`);
console.log(`the offline copy after it, what the worker fetched that the page had not: ${kB(g.offline_copy_bytes)}`);
