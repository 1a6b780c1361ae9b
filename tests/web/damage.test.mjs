// On the phone, frames drawn only where they changed leave the canvas with
// the pixels of the same frame drawn whole: a key press on the largest board,
// and the pause popup over it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

// Waits until no frame has been drawn for a while: the change has settled.
async function settled(game) {
  let last = -1;
  for (;;) {
    const n = await game.page.evaluate(() => Module.framesDrawn);
    if (n === last) return;
    last = n;
    await game.page.waitForTimeout(400);
  }
}

// Pixels apart by more than 2 levels of 255, between the canvas as the
// changed areas left it and the same frame drawn whole.
function differences(game) {
  return game.page.evaluate(() => {
    const c = document.getElementById('game');
    // Read from a copy, so that the game's own canvas is never read back.
    const pixels = () => {
      const g = new OffscreenCanvas(c.width, c.height).getContext('2d', {willReadFrequently: true});
      g.drawImage(c, 0, 0);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const a = pixels();
    Module._web_redraw(Module.game);
    const b = pixels();
    let n = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (Math.abs(a[i] - b[i]) > 2 || Math.abs(a[i + 1] - b[i + 1]) > 2 ||
          Math.abs(a[i + 2] - b[i + 2]) > 2) n++;
    }
    return n;
  });
}

test('changed areas alone give the whole frame\'s pixels', async (t) => {
  const s = await session(t);
  const game = await s.open('?puzzle=1026&ads=off');
  let d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1026');
  await settled(game);
  const at = d.board.squares.findIndex((q) => q.selected);
  const cdp = await s.context.newCDPSession(game.page);
  const letter = d.board.squares[at].letter;
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', key: letter, text: letter});
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: letter});
  await game.until((d) => d.board.squares[at].text !== '', 'the letter typed');
  await settled(game);
  assert.equal(await differences(game), 0, 'after a key press');

  await game.press('MenuKey');
  await game.until((d) => d.popups.includes('PausePopup'), 'the pause popup');
  await settled(game);
  assert.equal(await differences(game), 0, 'with the pause popup');
  s.assertCleanConsole();
});
