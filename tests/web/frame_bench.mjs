// The web canvas's frames against a reference in one run, in Chromium on the
// phone profile: a full-canvas fill read back (the reference), the largest
// board (1026) drawn whole to the pixels, a key press's frame on it, and
// Home drawn whole under its daily popup. Each case alternates with the
// reference, one sample of each in turn; the lines give the medians.
//
// What the clock covers, in each case alike: from the call into the page
// (the fill, the redraw, the key's input event) until a one-pixel read of
// the canvas returns, which waits until every drawing call has reached the
// canvas's pixels. For a key press that is the game's handling of the key,
// its frame recorded and compared with the last, the changed areas drawn
// and rasterised. It leaves out only the compositor's copy of the canvas to
// the screen at the next vsync, which every case pays alike.
// node tests/web/frame_bench.mjs [--rounds N]
import fs from 'node:fs';
import os from 'node:os';
import {serve} from '../../web/serve.mjs';
import {GamePage} from './game_page.mjs';
import {PAGE_DIR, PHONE, launch} from './browser.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};

export const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Installed in the page: the reference canvas, of the game canvas's size and
// kind, and the timed calls. Reading one pixel back waits until the drawing
// has reached the pixels; drawing left unread before a timed call is read
// back first, untimed, so that no sample pays for another's.
function installTimers() {
  const game = document.getElementById('game');
  const ref = document.createElement('canvas');
  ref.width = game.width;
  ref.height = game.height;
  ref.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;pointer-events:none';
  document.body.appendChild(ref);
  const rctx = ref.getContext('2d', {alpha: false});
  const gctx = game.getContext('2d', {alpha: false});
  let shade = 0;
  const timed = (ctx, body) => {
    ctx.getImageData(0, 0, 1, 1);
    const t = performance.now();
    body();
    ctx.getImageData(0, 0, 1, 1);
    return performance.now() - t;
  };
  window.frameBench = {
    reference() {
      return timed(rctx, () => {
        shade = (shade + 37) % 256;
        rctx.fillStyle = `rgb(${shade},${255 - shade},128)`;
        rctx.fillRect(0, 0, ref.width, ref.height);
      });
    },
    whole() {
      return timed(gctx, () => Module._web_redraw(Module.game));
    },
    // One letter typed, or the last one taken back: the frame drawn at once
    // in answer, alone (the animation frames after it are not counted).
    key(letter) {
      let p = 0;
      if (letter) {
        const n = Module.lengthBytesUTF8(letter) + 1;
        p = Module._malloc(n);
        Module.stringToUTF8(letter, p, n);
      }
      const before = Module.framesDrawn;
      const ms = timed(gctx, () => {
        if (letter) Module._web_text(Module.game, p); else Module._web_key(Module.game, 0);
      });
      if (p) Module._free(p);
      return Module.framesDrawn > before ? ms : -1;
    },
  };
}

// Waits until no frame has been drawn for a while.
export async function settled(page) {
  let last = -1;
  for (;;) {
    const n = await page.evaluate(() => Module.framesDrawn);
    if (n === last) return;
    last = n;
    await page.waitForTimeout(300);
  }
}

// The page served cross-origin isolated, for the browser's fine clock (a
// tenth of a millisecond is its grain otherwise); the offline worker would
// answer without these headers, so it is kept out.
async function isolated(browser) {
  const context = await browser.newContext({...PHONE, serviceWorkers: 'block'});
  await context.route('**/*', async (route) => {
    const response = await route.fetch();
    await route.fulfill({response, headers: {...response.headers(),
      'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp'}});
  });
  return context;
}

async function openGame(browser, url, query) {
  const context = await isolated(browser);
  const game = new GamePage(await context.newPage(), context);
  await game.load(url + query);
  await game.page.evaluate(installTimers);
  if (!await game.page.evaluate(() => crossOriginIsolated)) throw new Error('not isolated');
  return {context, game};
}

// Alternated samples of the reference and of one case, `rounds` of each.
async function alternate(page, rounds, sample) {
  const ref = [];
  const got = [];
  for (let i = 0; i < rounds; i++) {
    ref.push(await page.evaluate(() => frameBench.reference()));
    const ms = await sample(i);
    if (ms >= 0) got.push(ms);
  }
  return {ref, got};
}

export async function frameFigures(browser, url, rounds = 40) {
  const cases = [];
  {
    const {context, game} = await openGame(browser, url, '?puzzle=1026&ads=off');
    const d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1026');
    await settled(game.page);
    const whole = await alternate(game.page, rounds, () =>
      game.page.evaluate(() => frameBench.whole()));
    cases.push({name: 'whole-1026', ...whole});
    // A wrong letter into the selected square and back out, in turn: the
    // square and the clue change, the rest of the board does not.
    const at = d.board.squares.findIndex((q) => q.selected);
    const wrong = d.board.squares[at].letter === 'ж' ? 'ш' : 'ж';
    const key = await alternate(game.page, rounds, async (i) => {
      const ms = await game.page.evaluate((l) => frameBench.key(l), i % 2 ? '' : wrong);
      await settled(game.page);
      return ms;
    });
    cases.push({name: 'keypress-1026', ...key});
    await context.close();
  }
  {
    const {context, game} = await openGame(browser, url, '');
    await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
    await settled(game.page);
    const popup = await alternate(game.page, rounds, () =>
      game.page.evaluate(() => frameBench.whole()));
    cases.push({name: 'home-daily-popup', ...popup});
    await context.close();
  }
  return cases;
}

export function frameLines(cases) {
  const all = cases.flatMap((c) => c.ref);
  const lines = [`${'fill-readback'.padEnd(18)} ${median(all).toFixed(3)} ms  (the reference, ` +
      `${all.length} samples)`];
  for (const c of cases) {
    const g = median(c.got);
    const r = median(c.ref);
    lines.push(`${c.name.padEnd(18)} ${g.toFixed(3)} ms  reference ${r.toFixed(3)} ms  ` +
        `ratio ${(g / r).toFixed(2)}  (${c.got.length} samples)`);
  }
  return lines;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const rounds = arg('--rounds', 40);
  const browser = await launch();
  const server = await serve(PAGE_DIR, 0);
  try {
    const url = `http://localhost:${server.address().port}/`;
    const before = os.loadavg();
    const cases = await frameFigures(browser, url, rounds);
    const after = os.loadavg();
    console.log('case               game             reference          ratio');
    for (const l of frameLines(cases)) console.log(l);
    console.log(`load average ${before.map((x) => x.toFixed(2)).join(' ')} before, ` +
        `${after.map((x) => x.toFixed(2)).join(' ')} after (${os.cpus().length} cores)`);
    if (process.env.FRAME_BENCH_JSON) fs.writeFileSync(process.env.FRAME_BENCH_JSON, JSON.stringify(cases));
  } finally {
    server.close();
    await browser.close();
  }
}
