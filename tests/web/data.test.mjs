// The puzzles come when a screen needs them: a first visit fetches each
// puzzle alone as it is opened (puzzles/NUMBER.data), and the whole
// (crossword.data, with the word lists) only for the word book. A tap
// meanwhile waits in order; a page that cannot get a puzzle says so, leaves
// the player on Home, and asks again at the next tap.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {serve} from '../../web/serve.mjs';
import {PHONE, ROOT, launch} from './browser.mjs';
import {GamePage, session} from './game_page.mjs';

// A page whose requests for `pattern` are held until release(), or answered
// with the status that `status()` gives ('page': a 200 with a web page, as
// a host may answer for a file it lacks); `asked` lists the data files asked for.
async function heldPage(s, pattern, status = () => 200) {
  const page = await s.context.newPage();
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  const asked = [];
  page.on('request', (r) => {
    if (/\.data$/.test(r.url())) asked.push(new URL(r.url()).pathname);
  });
  await page.route(pattern, async (route) => {
    if (status() === 'page') {
      return route.fulfill({status: 200, contentType: 'text/html', body: '<!doctype html><p>Not here'});
    }
    if (status() !== 200) return route.fulfill({status: status(), body: 'gone'});
    await released;
    return route.continue();
  });
  const game = new GamePage(page, s.context);
  await game.load(s.url);
  return {game, release, asked};
}

// No offline copy in these: a worker that has taken the page over serves the
// whole from its cache.
test('a first visit fetches only the puzzle it opens; the taps meanwhile wait for it', async (t) => {
  const s = await session(t, {serviceWorkers: 'block'});
  const {game, release, asked} = await heldPage(s, '**/puzzles/1001.data');
  let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
  await game.press('DRCCloseButton', d);
  d = await game.until((d) => d.popups.length === 0, 'the popup to close');
  assert.deepEqual(asked, [], 'Home fetches no data');
  await game.press('PuzzleButton1001', d);
  await game.page.waitForTimeout(300);
  d = await game.dump();
  assert.equal(d.screen, 'Home', 'the board waits for its puzzle');
  release();
  d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
  assert.equal(d.board.squares.length, 21);
  assert.deepEqual(asked, ['/puzzles/1001.data']);
  await game.page.keyboard.press('Escape');
  d = await game.until((d) => d.screen === 'Home', 'Home again');
  await game.press('MenuButton', d);
  await game.press('WordsButton', await game.until((d) => d.popups.includes('HomeMenuPopup'), 'the menu'));
  await game.until((d) => d.screen === 'Words' && d.words, 'the word book');
  assert.deepEqual(asked, ['/puzzles/1001.data', '/crossword.data'], 'the word book fetches the whole');
  s.assertCleanConsole();
});

for (const [how, answer] of [['missing', 404], ['answered with another page', 'page']]) {
test(`a puzzle that cannot be had (${how}) is said so, Home plays on, and the next tap asks again`, async (t) => {
  const s = await session(t, {serviceWorkers: 'block'});
  let failing = true;
  const {game, release, asked} = await heldPage(s, '**/puzzles/1001.data',
      () => failing ? answer : 200);
  release();
  let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
  await game.press('DRCCloseButton', d);
  d = await game.until((d) => d.popups.length === 0, 'the popup to close');
  await game.press('PuzzleButton1001', d);
  await game.page.waitForSelector('#banner:not([hidden])', {timeout: 10000});
  assert.match(await game.page.textContent('#banner'), /puzzle could not be loaded/);
  d = await game.dump();
  assert.equal(d.screen, 'Home');
  if (answer === 404) assert.ok(asked.length > 1, 'tried more than once');
  const tries = asked.length;
  await game.page.waitForTimeout(1500);
  assert.equal(asked.length, tries, 'given up until the next tap');
  failing = false;
  await game.press('PuzzleButton1001', d);
  await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
});
}

// The wasm's second part (crossword.deferred.wasm) comes after the first
// frame too: the first screen never calls into it, and a call that needs it
// before it came (the dump here, which no player's screen runs) fetches it
// there and then rather than fail.
test('the first screen runs on the first part of the wasm; an early call fetches the rest', async (t) => {
  const s = await session(t, {serviceWorkers: 'block'});
  const page = await s.context.newPage();
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  let asked = 0;
  await page.route('**/crossword.deferred.wasm', async (route) => {
    if (asked++ === 0) await released;
    return route.continue();
  });
  const game = new GamePage(page, s.context);
  await page.goto(s.url);
  await page.waitForFunction(() => window.Module && Module.framesDrawn > 0, null, {timeout: 20000});
  // Home's own timers and animations meanwhile.
  await page.waitForTimeout(1500);
  assert.equal(await page.evaluate(() => Module.deferredEarly || 0), 0, 'the first screen called into the rest');
  assert.equal(await page.evaluate(() => Module.dataReady || false), false, 'the puzzles wait for the code');
  let d = await game.dump();
  assert.equal(d.popups[0], 'DailyRewardsPopup');
  assert.equal(await page.evaluate(() => Module.deferredEarly), 1);
  release();
  await game.started();
  await game.press('DRCCloseButton', d);
  d = await game.until((d) => d.popups.length === 0, 'the popup to close');
  await game.press('PuzzleButton1001', d);
  await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
  s.assertCleanConsole();
});

// A page of one wasm (the build's whole module, as a build without the split
// gives it) has all its code from the start: its input goes live with no
// second part to wait for.
test('a page of one wasm goes live and plays', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'crossword-one-wasm-'));
  execFileSync('python3', [path.join(ROOT, 'web/package.py'), '--built',
    path.join(ROOT, 'build/emscripten/out'), '--page', path.join(ROOT, 'web'), '--out', dir,
    '--data', path.join(ROOT, 'build/emscripten/src/game/catalogue/crossword.data')]);
  assert.equal(fs.existsSync(path.join(dir, 'crossword.deferred.wasm')), false);
  const server = await serve(dir, 0);
  const browser = await launch();
  t.after(async () => {
    await browser.close();
    server.close();
    fs.rmSync(dir, {recursive: true, force: true});
  });
  const context = await browser.newContext({...PHONE, serviceWorkers: 'block'});
  const game = new GamePage(await context.newPage(), context);
  await game.load(`http://localhost:${server.address().port}/`);
  let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
  await game.press('DRCCloseButton', d);
  d = await game.until((d) => d.popups.length === 0, 'the popup to close');
  await game.press('PuzzleButton1001', d);
  await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
});
