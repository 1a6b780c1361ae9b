// The puzzles and word lists come after the first frame (crossword.data):
// the first picture waits for none of it, what the player does meanwhile
// waits for it in order, and a page that cannot get it says so and plays on.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {GamePage, session} from './game_page.mjs';

// A page whose data request is held until release() (or answered `status`).
async function heldPage(s, status = 200) {
  const page = await s.context.newPage();
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  let askedAt = null;
  await page.route('**/crossword.data', async (route) => {
    askedAt = await page.evaluate(() => performance.now());
    if (status !== 200) return route.fulfill({status, body: 'gone'});
    await released;
    return route.continue();
  });
  const game = new GamePage(page, s.context);
  await page.goto(s.url);
  await page.waitForFunction(() => window.Module && Module.framesDrawn > 0, null, {timeout: 20000});
  return {game, release, askedAt: () => askedAt};
}

// No offline copy in these: a worker that has taken the page over serves the
// data from its cache, past the held request.
test('taps before the puzzles are in wait for them, in order', async (t) => {
  const s = await session(t, {serviceWorkers: 'block'});
  const {game, release, askedAt} = await heldPage(s);
  let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
  assert.equal(await game.page.evaluate(() => Module.dataReady || false), false);
  assert.ok(askedAt() >= await game.page.evaluate(() => Module.firstFrameMs),
      'the data is asked for after the first frame');
  // Where the close button and then the first puzzle's button stand.
  await game.press('DRCCloseButton', d);
  await game.page.waitForTimeout(300);
  d = await game.dump();
  assert.equal(d.popups[0], 'DailyRewardsPopup', 'the tap waits');
  release();
  d = await game.until((d) => d.popups.length === 0, 'the popup to close');
  await game.press('PuzzleButton1001', d);
  d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
  assert.equal(d.board.squares.length, 21);
  s.assertCleanConsole();
});

test('without the puzzles the page says so and Home plays on', async (t) => {
  const s = await session(t, {serviceWorkers: 'block'});
  const {game} = await heldPage(s, 404);
  await game.page.waitForSelector('#banner:not([hidden])', {timeout: 10000});
  assert.match(await game.page.textContent('#banner'), /could not be loaded/);
  let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
  await game.press('DRCCloseButton', d);
  await game.until((d) => d.popups.length === 0, 'the popup to close');
});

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
