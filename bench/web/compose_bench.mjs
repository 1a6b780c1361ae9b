// The practice composer's figures, from the WebAssembly build of the
// composer alone (`make bench-compose` builds it and runs this):
//  1. beside the npm package crossword-layout-generator, in node, on the same
//     20 lists of 10 to 20 words: words placed, grid area, density, time, for
//     the peer, for ours held to the board's 13 x 13 and for ours on an open
//     sheet, which grows as the peer's grid does;
//  2. in headless Chromium on the phone profile (and on it with the CPU
//     slowed four times, as a mid-range phone runs): composing a practice
//     crossword with the game's own request from pools of 14 to 120 words.
// node bench/web/compose_bench.mjs [--runs N] [--peer-only]
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {PHONE, ROOT, launch} from '../../tests/web/browser.mjs';
import {serve} from '../../web/serve.mjs';

const BUILT = path.join(ROOT, 'build/emscripten/compose-bench');
const RUNS = (() => {
  const i = process.argv.indexOf('--runs');
  return i > 0 ? Number(process.argv[i + 1]) : 3;
})();
const require = createRequire(import.meta.url);
const peer = require('crossword-layout-generator');

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
const fixed = (x, n = 1) => x.toFixed(n);

// Our module's two calls, with the lists as "answer\tclue" lines.
async function loadOurs() {
  // This emscripten's ES module looks for node's CommonJS names when it runs in node.
  globalThis.__dirname = BUILT;
  globalThis.require = require;
  const factory = (await import(pathToFileURL(path.join(BUILT, 'compose_bench.mjs')).href)).default;
  const m = await factory({wasmBinary: fs.readFileSync(path.join(BUILT, 'compose_bench.wasm'))});
  return {
    pool: (size, seed) => m.ccall('bench_pool', 'string', ['number', 'number'], [size, seed]),
    compose: (lines, r) => JSON.parse(m.ccall('compose_words', 'string',
        ['string', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'number'],
        [lines, r.minWords, r.maxWords, r.minSize, r.maxSize, r.topWords, r.seed, r.budgetMs,
          r.attempts ?? 0])),
    free: (lines, r) => JSON.parse(m.ccall('compose_free_words', 'string',
        ['string', 'number', 'number'], [lines, r.seed, r.budgetMs])),
  };
}

const parseLines = (lines) => lines.trim().split('\n').map((l) => {
  const [answer, clue] = l.split('\t');
  return {answer, clue};
});

// What a layout is, measured alike for both: placed words as
// {answer, x, y, across} with x and y from 1.
function measure(placed) {
  const cells = new Map();
  for (const w of placed) {
    [...w.answer].forEach((ch, k) => {
      const key = `${w.x + (w.across ? k : 0)},${w.y + (w.across ? 0 : k)}`;
      cells.set(key, ch);
    });
  }
  const xs = [...cells.keys()].map((k) => Number(k.split(',')[0]));
  const ys = [...cells.keys()].map((k) => Number(k.split(',')[1]));
  const width = xs.length ? Math.max(...xs) - Math.min(...xs) + 1 : 0;
  const height = ys.length ? Math.max(...ys) - Math.min(...ys) + 1 : 0;
  // Clean: every run of two or more letters in a row or a column is one
  // placed word; connected: every word reaches every other through crossings.
  const runs = new Set(placed.map((w) => `${w.across ? 'a' : 'd'}${w.x},${w.y},${[...w.answer].length}`));
  let clean = true;
  for (const across of [true, false]) {
    for (const [key] of cells) {
      const [x, y] = key.split(',').map(Number);
      const before = across ? `${x - 1},${y}` : `${x},${y - 1}`;
      if (cells.has(before)) continue;
      let n = 0;
      while (cells.has(across ? `${x + n},${y}` : `${x},${y + n}`)) n++;
      if (n >= 2 && !runs.has(`${across ? 'a' : 'd'}${x},${y},${n}`)) clean = false;
    }
  }
  const owner = new Map();
  const parent = placed.map((_, i) => i);
  const find = (i) => (parent[i] === i ? i : (parent[i] = find(parent[i])));
  placed.forEach((w, i) => {
    [...w.answer].forEach((_, k) => {
      const key = `${w.x + (w.across ? k : 0)},${w.y + (w.across ? 0 : k)}`;
      if (owner.has(key)) parent[find(i)] = find(owner.get(key));
      else owner.set(key, i);
    });
  });
  const connected = new Set(placed.map((_, i) => find(i))).size <= 1;
  return {words: placed.length, width, height, area: width * height,
    density: width * height ? cells.size / (width * height) : 0, clean, connected};
}

// The peer prints its words as it works; keep them out of the figures.
function quietly(body) {
  const log = console.log;
  console.log = () => {};
  try {
    return body();
  } finally {
    console.log = log;
  }
}

function timed(body) {
  let result;
  const times = [];
  for (let i = 0; i < RUNS; i++) {
    const t = performance.now();
    result = body();
    times.push(performance.now() - t);
  }
  return {result, ms: median(times)};
}

// The free layout's budget: an anytime search hands back its best grid when
// it runs out, but with its own settings it finishes well within it.
const FREE_BUDGET_MS = 20;

// All given the same lists: 10 to 20 words each, as the schedule could hand
// them over. Ours is asked for all of them, in a square of 7 to 13 and on an
// open sheet.
function beside(ours) {
  const rows = [];
  const placed = (list, words) => words.map(([k, x, y, a]) =>
    ({answer: list[k].answer, x, y, across: a === 1}));
  for (let i = 0; i < 20; i++) {
    const size = 10 + Math.round((i * 10) / 19);
    const lines = ours.pool(size, 1000 + i);
    const list = parseLines(lines);
    const bounded = timed(() => ours.compose(lines, {minWords: size, maxWords: size, minSize: 7,
      maxSize: 13, topWords: 0, seed: i + 1, budgetMs: 10000}));
    const free = timed(() => ours.free(lines, {seed: i + 1, budgetMs: FREE_BUDGET_MS}));
    const theirs = timed(() => quietly(() => peer.generateLayout(list.map((w) => ({...w})))));
    rows.push({
      size,
      bounded: {...measure(placed(list, bounded.result.words)), ms: bounded.ms},
      free: {...measure(placed(list, free.result.words)), ms: free.ms},
      peer: {...measure(theirs.result.result.filter((w) => w.orientation !== 'none').map((w) =>
        ({answer: w.answer, x: w.startx, y: w.starty, across: w.orientation === 'across'}))),
      ms: theirs.ms},
    });
  }
  return rows;
}

const SIDES = {peer: 'peer', bounded: 'ours, 13x13', free: 'ours, open sheet'};

function report(rows) {
  console.log('Beside crossword-layout-generator, 20 lists of 10-20 words (node, median of ' +
      `${RUNS} runs each):`);
  console.log('list words | ' + Object.values(SIDES).map((n) => n.padEnd(29)).join(' | '));
  console.log('           | ' + Object.keys(SIDES).map(() => 'placed  area density     ms')
      .join('  | '));
  for (const [i, r] of rows.entries()) {
    const side = (s) => `${String(s.words).padStart(6)} ${String(s.area).padStart(5)} ` +
        `${fixed(s.density, 2).padStart(7)} ${fixed(s.ms).padStart(6)}`;
    console.log(`${String(i + 1).padStart(4)} ${String(r.size).padStart(5)} | ` +
        Object.keys(SIDES).map((who) => side(r[who])).join('  | '));
  }
  const asked = rows.reduce((a, r) => a + r.size, 0);
  for (const [who, name] of Object.entries(SIDES)) {
    const s = rows.map((r) => r[who]);
    const placed = s.reduce((a, x) => a + x.words, 0);
    console.log(`${name}: placed ${placed} of ${asked} words (${fixed((100 * placed) / asked)}%), ` +
        `mean area ${fixed(mean(s.map((x) => x.area)))}, mean density ` +
        `${fixed(mean(s.map((x) => x.density)), 3)}, mean ${fixed(mean(s.map((x) => x.ms)))} ms ` +
        `(max ${fixed(Math.max(...s.map((x) => x.ms)))}), clean ${s.filter((x) => x.clean).length}/20, ` +
        `connected ${s.filter((x) => x.connected).length}/20`);
  }
  const faster = rows.filter((r) => r.free.ms < r.peer.ms).length;
  console.log(`ours on an open sheet took less time than the peer on ${faster} of 20 lists`);
}

// The game's own request, timed in the page around each call.
const PAGE = `<!doctype html><meta charset="utf-8"><script type="module">
import factory from './compose_bench.mjs';
const m = await factory();
window.composeTimes = (sizes, seeds) => {
  const out = {};
  for (const size of sizes) {
    const times = [];
    let words = 0;
    let met = 0;
    for (let seed = 1; seed <= seeds; seed++) {
      const lines = m.ccall('bench_pool', 'string', ['number', 'number'], [size, seed]);
      const t = performance.now();
      const r = JSON.parse(m.ccall('compose_words', 'string',
          ['string', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'number'],
          [lines, 8, 14, 7, 9, -1, seed, 100000, 0]));
      times.push(performance.now() - t);
      words += r.words.length;
      met += r.met ? 1 : 0;
    }
    out[size] = {times, words: words / seeds, met};
  }
  return out;
};
window.ready = true;
</script>`;

async function inChromium() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'compose-bench-'));
  for (const f of ['compose_bench.mjs', 'compose_bench.wasm']) {
    fs.copyFileSync(path.join(BUILT, f), path.join(dir, f));
  }
  fs.writeFileSync(path.join(dir, 'index.html'), PAGE);
  const server = await serve(dir, 0);
  const browser = await launch();
  const figures = {};
  try {
    for (const [name, slowdown] of [['phone profile', 1], ['phone profile, CPU 4x slower', 4]]) {
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      if (slowdown > 1) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
      }
      await page.goto(`http://localhost:${server.address().port}/`);
      await page.waitForFunction(() => window.ready === true);
      figures[name] = await page.evaluate(() => window.composeTimes([14, 30, 60, 120], 8));
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
  console.log('\nA practice crossword (8-14 words, 7x7-9x9, the game\'s request; 8 pools a size):');
  for (const [name, bySize] of Object.entries(figures)) {
    for (const [size, f] of Object.entries(bySize)) {
      console.log(`${name}: pool ${String(size).padStart(3)}: median ${fixed(median(f.times))} ms, ` +
          `max ${fixed(Math.max(...f.times))} ms, ${fixed(f.words)} words, ${f.met}/8 met`);
    }
  }
}

if (!fs.existsSync(path.join(BUILT, 'compose_bench.wasm'))) {
  throw new Error(`${BUILT} has no module: run make bench-compose`);
}
report(beside(await loadOurs()));
if (!process.argv.includes('--peer-only')) {
  await inChromium();
}
