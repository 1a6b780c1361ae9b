// A player's first visits on a phone: the first puzzle solved by touch, the
// progress found again after a reload, the back gesture, the pinch.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

test('a phone player solves 1001, reloads, goes back and pinches', async (t) => {
  const s = await session(t);
  const game = await s.open();

  await t.test('first load: Home with the daily reward, then 1001 solved', async () => {
    let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
    assert.equal(d.screen, 'Home');
    assert.equal(d.files['coins.save'], 5);
    await game.screenshot('home.png');
    await game.press('DRCCloseButton', d);
    d = await game.until((d) => d.popups.length === 0, 'the popup to close');
    await game.press('PuzzleButton1001', d);
    d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
    assert.equal(d.global.puzzle_number, 1001);
    await game.solve();
    d = await game.until((d) => d.popups.includes('LevelCompletePopup'), 'the completion popup');
    assert.equal(d.board.completed, true);
    assert.equal(d.files['coins.save'], 8, 'three coins for the first finish');
    await game.screenshot('completion.png');
  });

  await t.test('back to Home: 1002 is open and the coins are right', async () => {
    // The back gesture closes the completion popup, then leaves the puzzle.
    await game.page.goBack();
    let d = await game.until((d) => !d.popups.includes('LevelCompletePopup'), 'the popup to go');
    assert.equal(d.screen, 'Crossword');
    await game.page.goBack();
    d = await game.until((d) => d.screen === 'Home' && d.home, 'Home');
    const status = Object.fromEntries(d.home.buttons.map((b) => [b.puzzle, b.status]));
    assert.equal(status[1001], 'complete');
    assert.equal(status[1002], 'open');
    assert.equal(d.controls.CoinsButton.text, '8');
  });

  await t.test('a saved slot, the record and the coins survive a reload', async () => {
    let d = await game.dump();
    await game.press('PuzzleButton1002', d);
    d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1002');
    // The first across word, whole, so that its progress is saved.
    const word = d.board.accross_words[0];
    await game.tapSquare(word[0], d);
    await game.type(word.map((i) => d.board.squares[i].letter).join(''), d);
    d = await game.until((d) => (d.files['saved_puzzle.save'] || [])[0] === '1002',
        'the saved slot');
    await game.reload();
    d = await game.until((d) => d.popups.includes('LoadSavedPuzzlePopup'), 'the resume offer');
    assert.equal(d.screen, 'Home');
    assert.equal(d.controls.TextLabel.text, 'Resume easy puzzle #2?');
    assert.equal(d.files['coins.save'], 8);
    assert.ok(d.files['savegame.save'].includes('1001'), 'the record holds 1001');
    await game.press('LoadButton', d);
    d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the resumed board');
    for (const i of word) assert.equal(d.board.squares[i].text, d.board.squares[i].letter);
  });

  await t.test('a two-finger pinch zooms the board', async () => {
    let d = await game.dump();
    const before = d.camera.zoom;
    const a = await game.toPage(220, 330);
    const b = await game.toPage(320, 330);
    await game.touch('touchStart', [{...a, id: 1}, {...b, id: 2}]);
    for (let k = 1; k <= 10; k++) {
      await game.touch('touchMove', [{x: a.x - 6 * k, y: a.y, id: 1}, {x: b.x + 6 * k, y: b.y, id: 2}]);
      await game.page.waitForTimeout(20);
    }
    await game.touch('touchEnd', []);
    d = await game.until((d) => d.camera.zoom !== before, 'the camera to zoom', 3000);
    assert.ok(d.camera.zoom < before, `fingers apart zoom in: ${before} -> ${d.camera.zoom}`);
  });

  await t.test('back leaves the puzzle, and back on Home quits to a page that starts again',
    async () => {
      await game.page.goBack();
      await game.until((d) => d.screen === 'Home', 'Home');
      await game.page.goBack();
      await game.page.waitForSelector('#quit:not([hidden])');
      await game.page.click('#again');
      await game.started();
      const d = await game.dump();
      assert.equal(d.screen, 'Home');
    });

  s.assertCleanConsole();
});
