// A desktop browser: the physical keyboard plays as it does in the window.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

test('on a desktop, Cyrillic keys type, Backspace erases and Escape goes back', async (t) => {
  const s = await session(t, {viewport: {width: 1280, height: 800}, deviceScaleFactor: 1,
    isMobile: false, hasTouch: false, userAgent: undefined});
  const game = await s.open('?puzzle=1001');
  let d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
  // The word the board selected at its start.
  const at = d.board.squares.findIndex((q) => q.selected);
  const q = d.board.squares[at];
  const word = q.orientation === 'accross' ? d.board.accross_words[q.accross_word_number - 1]
    : d.board.down_words[q.down_word_number - 1];
  assert.equal(word[0], at);
  const letters = word.map((i) => d.board.squares[i].letter);
  // Keys as a Russian layout sends them (Playwright's own typing would
  // insert text that no key sent).
  const cdp = await s.context.newCDPSession(game.page);
  for (const letter of letters.slice(0, 2)) {
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', key: letter, text: letter});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: letter});
  }
  const typed = (d) => word.slice(0, 2).map((i) => d.board.squares[i].text).join('');
  await game.until((d) => typed(d) === letters[0] + letters[1], 'two letters in the word');
  await game.page.keyboard.press('Backspace');
  await game.until((d) => typed(d) === letters[0], 'the second letter erased');
  // Escape is the back request: it opens nothing here and leaves the puzzle.
  await game.page.keyboard.press('Escape');
  await game.until((d) => d.screen === 'Home', 'Home');
  s.assertCleanConsole();
});
