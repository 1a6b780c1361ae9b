// Frames only while something moves: a still screen asks the browser for no
// animation frame at all.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

async function framesWhileStill(game, ms) {
  await game.page.waitForTimeout(1500);
  await game.page.evaluate(() => { Module.rafCount = 0; });
  await game.page.waitForTimeout(ms);
  return game.page.evaluate(() => Module.rafCount);
}

test('a still Home and a still board ask for no frames; a hidden page draws nothing', async (t) => {
  const s = await session(t);
  const game = await s.open('?ads=off');
  let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
  await game.press('DRCCloseButton', d);
  await game.until((d) => d.popups.length === 0, 'the popup to close');
  assert.equal(await framesWhileStill(game, 2000), 0, 'frames on a still Home');
  d = await game.dump();
  await game.press('PuzzleButton1001', d);
  d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
  assert.equal(await framesWhileStill(game, 2000), 0, 'frames on a still board');
  const drawn = await game.page.evaluate(() => Module.framesDrawn);
  await game.tapSquare(3, d);
  d = await game.until((d) => d.board.squares[3].selected, 'the tapped square selected');
  assert.ok(await game.page.evaluate(() => Module.framesDrawn) > drawn, 'the tap was drawn');

  // Hidden, the page draws nothing, though the game still hears its input;
  // shown again, it draws what it missed.
  const setHidden = (hidden) => game.page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const before = await game.page.evaluate(() => Module.framesDrawn);
  await game.tapSquare(5, d);
  d = await game.until((d) => d.board.squares[5].selected, 'the square selected while hidden');
  assert.equal(await game.page.evaluate(() => Module.framesDrawn), before, 'drawn while hidden');
  await setHidden(false);
  assert.ok(await game.page.evaluate(() => Module.framesDrawn) > before, 'drawn when shown');
  s.assertCleanConsole();
});
