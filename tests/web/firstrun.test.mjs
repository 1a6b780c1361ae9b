// A first visit to the page: the first puzzle teaches itself once, after the
// first day's reward, and the next visit plays straight away.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

test('a first visit opens the how-to on its first puzzle, once; Skip gives the keys back',
    async (t) => {
      const s = await session(t);
      const game = await s.open('?howto=on');
      let d = await game.until((d) => d.screen === 'Home' && d.popups.length > 0, 'the reward');
      assert.deepEqual(d.popups, ['DailyRewardsPopup']);
      assert.equal(d.global.how_to_due, true);
      await game.press('DRCCloseButton', d);
      await game.until((d) => d.popups.length === 0, 'the reward to close');
      await game.press('PuzzleButton1001');
      d = await game.until((d) => d.screen === 'Crossword' && d.popups.length > 0, 'the how-to');
      assert.deepEqual(d.popups, ['HowToPopup']);
      assert.equal(d.controls.HowToPage.text, '1 / 5');
      await game.screenshot('how-to.png');
      await game.press('HowToSkipButton', d);
      d = await game.until((d) => d.popups.length === 0, 'the how-to to close');
      await game.tapSquare(0, d);
      const letter = d.board.squares[0].letter;
      await game.type(letter, d);
      await game.until((d) => d.board.squares[0].text === letter, 'the letter typed after Skip');

      // The next visit finds the files of the first.
      await game.load(s.url + '?howto=on&puzzle=1001');
      d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board again');
      assert.deepEqual(d.popups, []);
      assert.equal(d.global.how_to_due, false);
      s.assertCleanConsole();
    });
