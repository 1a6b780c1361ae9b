// The figures of the web build, measured in headless Chromium on this
// machine: the first load's transfer (gzip, all in, with the served face and
// with the system's), the time to the first drawn frame, one full frame of
// the largest board, animation frames while nothing moves, and the frames
// against a full-canvas fill (frame_bench.mjs).
// node tests/web/bench_web.mjs [--loads N] [--idle SECONDS] [--rounds N]
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {frameFigures, frameLines} from './frame_bench.mjs';
import {serve} from '../../web/serve.mjs';
import {GamePage} from './game_page.mjs';
import {PAGE_DIR, PHONE, ROOT, launch} from './browser.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const LOADS = arg('--loads', 10);
const IDLE_S = arg('--idle', 10);
const ROUNDS = arg('--rounds', 40);

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// The same build with the browser's own sans-serif, for the comparison.
function systemFontPage() {
  const out = path.join(ROOT, 'build/web-system-font');
  const python = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  execFileSync(python, [path.join(ROOT, 'web/package.py'), '--built',
    path.join(ROOT, 'build/emscripten/out'), '--page', path.join(ROOT, 'web'), '--out', out,
    '--data', path.join(ROOT, 'build/emscripten/src/game/catalogue/crossword.data')]);
  return out;
}

async function withServer(dir, body) {
  const server = await serve(dir, 0);
  try {
    return await body(`http://localhost:${server.address().port}/`, server);
  } finally {
    server.close();
  }
}

// Every byte the server sends for a first visit, until the offline copy is
// made: the page, its code, face and icons, and the worker's own fetches.
async function transfer(browser, dir) {
  return withServer(dir, async (url, server) => {
    const files = {};
    server.onSent = (name, n) => { files[name] = (files[name] || 0) + n; };
    const context = await browser.newContext(PHONE);
    const game = new GamePage(await context.newPage(), context);
    await game.load(url);
    await game.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await game.page.waitForTimeout(300);
    await context.close();
    return {total: Object.values(files).reduce((a, b) => a + b, 0), files};
  });
}

async function firstFrames(browser, dir) {
  return withServer(dir, async (url) => {
    const times = [];
    for (let i = 0; i < LOADS; i++) {
      const context = await browser.newContext(PHONE);
      const game = new GamePage(await context.newPage(), context);
      await game.load(url);
      times.push(await game.page.evaluate(() => Module.firstFrameMs));
      await context.close();
    }
    return times;
  });
}

async function largestBoard(browser, dir) {
  return withServer(dir, async (url) => {
    const context = await browser.newContext(PHONE);
    const game = new GamePage(await context.newPage(), context);
    await game.load(url + '?puzzle=1026');
    await game.until((d) => d.screen === 'Crossword' && d.board, 'the board');
    await game.page.waitForTimeout(1000);
    const r = await game.page.evaluate(() => {
      const ctx = document.getElementById('game').getContext('2d');
      const record = [];
      const drawn = [];
      for (let i = 0; i < 60; i++) {
        let t = performance.now();
        Module._web_redraw(Module.game);
        record.push(performance.now() - t);
        // Reading a pixel back waits for the drawing to reach the pixels.
        // The frame recorded above is read back first, untimed: the browser
        // keeps unread drawing, so it would be rastered inside the timed
        // frame and make it two.
        ctx.getImageData(0, 0, 1, 1);
        t = performance.now();
        Module._web_redraw(Module.game);
        ctx.getImageData(0, 0, 1, 1);
        drawn.push(performance.now() - t);
      }
      return {record, drawn};
    });
    await context.close();
    return r;
  });
}

async function idleFrames(browser, dir) {
  return withServer(dir, async (url) => {
    const context = await browser.newContext(PHONE);
    const game = new GamePage(await context.newPage(), context);
    await game.load(url);
    const d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
    await game.press('DRCCloseButton', d);
    await game.until((d) => d.popups.length === 0, 'the popup to close');
    await game.page.waitForTimeout(2000);
    await game.page.evaluate(() => { Module.rafCount = 0; });
    await game.page.waitForTimeout(IDLE_S * 1000);
    const n = await game.page.evaluate(() => Module.rafCount);
    await context.close();
    return n;
  });
}

const browser = await launch();
try {
  const systemDir = systemFontPage();
  const kB = (n) => (n / 1000).toFixed(1) + ' kB';
  const served = await transfer(browser, PAGE_DIR);
  const system = await transfer(browser, systemDir);
  const framesServed = await firstFrames(browser, PAGE_DIR);
  const framesSystem = await firstFrames(browser, systemDir);
  const board = await largestBoard(browser, PAGE_DIR);
  const idle = await idleFrames(browser, PAGE_DIR);
  const load = os.loadavg();
  const frames = await withServer(PAGE_DIR, (url) => frameFigures(browser, url, ROUNDS));
  const report = {
    transfer_gzip_bytes: {dejavu: served.total, system_font: system.total, files: served.files},
    first_frame_ms_median: {dejavu: median(framesServed), system_font: median(framesSystem)},
    first_frame_ms: {dejavu: framesServed, system_font: framesSystem},
    largest_board_frame_ms_median: {recorded: median(board.record), to_pixels: median(board.drawn)},
    largest_board_frame_ms_best: {recorded: Math.min(...board.record), to_pixels: Math.min(...board.drawn)},
    idle_animation_frames: {seconds: IDLE_S, count: idle},
    frames_against_a_fill: frames,
  };
  fs.writeFileSync(path.join(ROOT, 'build/web-bench.json'), JSON.stringify(report, null, 2));
  console.log(`first load, gzip, all in:   ${kB(served.total)} with DejaVu Sans served` +
      ` (aim 300 kB); ${kB(system.total)} with the system's sans-serif`);
  for (const [f, n] of Object.entries(served.files)) console.log(`    ${f.padEnd(24)} ${kB(n)}`);
  console.log(`first frame, median of ${LOADS}: ${median(framesServed).toFixed(0)} ms with DejaVu,` +
      ` ${median(framesSystem).toFixed(0)} ms with the system's face (aim 300 ms)`);
  console.log(`largest board (1026), one full frame: ${median(board.record).toFixed(2)} ms to ` +
      `record, ${median(board.drawn).toFixed(2)} ms to the pixels (aim 4 ms); best of 60: ` +
      `${Math.min(...board.record).toFixed(2)} and ${Math.min(...board.drawn).toFixed(2)} ms`);
  console.log(`animation frames over ${IDLE_S} s idle on Home: ${idle} (must be 0)`);
  console.log(`frames, medians of ${ROUNDS} alternated with a full-canvas fill read back ` +
      `(aims: 1026 whole at most 2x, a key press at most 0.5 ms):`);
  for (const l of frameLines(frames)) console.log('    ' + l);
  console.log(`    load average ${load.map((x) => x.toFixed(2)).join(' ')} ` +
      `(${os.cpus().length} cores)`);
  if (idle !== 0) process.exitCode = 1;
} finally {
  await browser.close();
}
