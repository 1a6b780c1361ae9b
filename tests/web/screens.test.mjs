// Screenshots at the phone's size, for a person to look at: Home and the
// completion popup come from the play test; here the largest board.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

test('the largest board, 1026 (13 x 13), reached by touch', async (t) => {
  const s = await session(t);
  // A record of 1001 to 1025, so that 1026 is open.
  const record = Array.from({length: 25}, (_, i) => String(1001 + i)).join('\n') + '\n';
  await s.context.addInitScript((r) => {
    if (localStorage.getItem('crossword/savegame.save') === null)
      localStorage.setItem('crossword/savegame.save', r);
  }, record);
  const game = await s.open();
  let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
  await game.press('DRCCloseButton', d);
  await game.until((d) => d.popups.length === 0, 'the popup to close');
  // The list scrolls under a finger until 1026 is in sight.
  const from = await game.toPage(195, 800);
  const to = await game.toPage(195, 250);
  await game.touch('touchStart', [from]);
  for (let k = 1; k <= 10; k++) {
    await game.touch('touchMove', [{x: from.x, y: from.y + (to.y - from.y) * k / 10}]);
    await game.page.waitForTimeout(16);
  }
  await game.touch('touchEnd', []);
  // The list glides on after the finger lifts: press 1026 once it rests,
  // so that the tap lands where the dump last saw the button.
  let lastY;
  d = await game.until((d) => {
    const r = d.controls.PuzzleButton1026.rect;
    const resting = r.y === lastY;
    lastY = r.y;
    return resting && r.y > 150 && r.y + r.height < d.view.height;
  }, '1026 in sight, the list at rest');
  await game.press('PuzzleButton1026', d);
  d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1026');
  const columns = new Set(d.board.squares.map((q) => q.position.x)).size;
  const rows = new Set(d.board.squares.map((q) => q.position.y)).size;
  assert.ok(columns >= 12 && rows >= 12, `${columns} x ${rows} squares`);
  await game.tapSquare(0, d);
  await game.type(d.board.squares[0].letter, d);
  await game.screenshot('board-1026.png');
  s.assertCleanConsole();
});
