// On the phone, frames drawn only where they changed, and whole frames copied
// from the kept pictures of the squares and keys, leave the canvas with the
// pixels of the same frame drawn whole: key presses on the largest board,
// the pause popup over it, and a popup's kept backdrop as the popup opens,
// the screen under it changes and it closes.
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

// Pixels apart by more than 2 levels of 255 from the same frame drawn whole,
// every op of it, with no kept backdrop or picture (so that a stale or
// shifted one cannot hide): of the canvas as the changed areas left it
// (`areas`), and of the frame drawn whole from the kept pictures, drawn into
// again where they lagged (`pictures`; `copied`: whether they were).
function differences(game) {
  return game.page.evaluate(() => {
    const c = document.getElementById('game');
    // Read from a copy, so that the game's own canvas is never read back.
    const pixels = () => {
      const g = new OffscreenCanvas(c.width, c.height).getContext('2d', {willReadFrequently: true});
      g.drawImage(c, 0, 0);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const apart = (a, b) => {
      let n = 0;
      for (let i = 0; i < a.length; i += 4) {
        if (Math.abs(a[i] - b[i]) > 2 || Math.abs(a[i + 1] - b[i + 1]) > 2 ||
            Math.abs(a[i + 2] - b[i + 2]) > 2) n++;
      }
      return n;
    };
    const areas = pixels();
    const copies = Module.pictures.copied;
    Module._web_redraw(Module.game);
    const kept = pixels();
    const copied = Module.pictures.copied > copies;
    Module.dropBackdrop();
    Module.keepPictures = false;
    Module._web_redraw(Module.game);
    delete Module.keepPictures;
    const whole = pixels();
    return {areas: apart(areas, whole), pictures: apart(kept, whole), copied};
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
  assert.deepEqual(await differences(game), {areas: 0, pictures: 0, copied: true},
      'after a key press');
  // The squares and keys kept from a whole frame lag behind the next key
  // press until a whole frame draws into them again.
  await game.page.evaluate(() => Module._web_redraw(Module.game));
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', key: 'Backspace', code: 'Backspace'});
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'Backspace', code: 'Backspace'});
  await game.until((d) => d.board.squares[at].text === '', 'the letter taken back');
  await settled(game);
  assert.deepEqual(await differences(game), {areas: 0, pictures: 0, copied: true},
      'after the letter was taken back');

  await game.press('MenuKey');
  await game.until((d) => d.popups.includes('PausePopup'), 'the pause popup');
  await settled(game);
  const popup = await differences(game);
  assert.deepEqual([popup.areas, popup.pictures], [0, 0], 'with the pause popup');
  s.assertCleanConsole();
});

test('a popup\'s kept backdrop gives the whole frame\'s pixels', async (t) => {
  const s = await session(t);
  const game = await s.open('?puzzle=1026&ads=off');
  await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1026');
  await settled(game);
  // Of frames with the same backdrop, the second keeps it, the next copy it
  // (one of the game's own frames may have kept it already).
  const keep = async (what) => {
    const before = await game.page.evaluate(() => ({...Module.backdrops}));
    const after = await game.page.evaluate(() => {
      for (let i = 0; i < 3; i++) Module._web_redraw(Module.game);
      return {...Module.backdrops};
    });
    assert.ok(after.taken >= 1 && after.drawn > before.drawn,
        `${what}: the backdrop kept and copied, ${JSON.stringify([before, after])}`);
  };
  const zoomKeys = (d) => d.controls.ZoomInButton.visible;

  await game.press('MenuKey');
  let d = await game.until((d) => d.popups.includes('PausePopup'), 'the pause popup');
  await settled(game);
  await keep('opened');
  assert.equal((await differences(game)).areas, 0, 'the popup over its kept backdrop');

  // The zoom keys of the board's header, under the dimmer, go away: the
  // frames after draw them gone, not the kept picture.
  await keep('before the change');
  const zoom = zoomKeys(d);
  await game.press('ZoomCheckButton', d);
  d = await game.until((d) => zoomKeys(d) !== zoom, 'the zoom keys to change under the popup');
  await settled(game);
  assert.equal((await differences(game)).areas, 0, 'after the screen under the popup changed');
  await keep('changed');
  assert.equal((await differences(game)).areas, 0, 'drawn whole over the backdrop kept again');

  await keep('before closing');
  await game.press('PCCloseButton', d);
  await game.until((d) => d.popups.length === 0, 'the popup to close');
  await settled(game);
  assert.deepEqual(await differences(game), {areas: 0, pictures: 0, copied: true},
      'after the popup closed');
  s.assertCleanConsole();
});
