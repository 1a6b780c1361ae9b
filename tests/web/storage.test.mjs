// What the browser keeps: the offline copy, files through a killed tab, and
// a game that plays on where storage is refused.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

async function dismissDaily(game) {
  const d = await game.until((d) => d.screen === 'Home' && d.home, 'Home');
  if (d.popups[0] === 'DailyRewardsPopup') {
    await game.press('DRCCloseButton', d);
    await game.until((d) => d.popups.length === 0, 'the popup to close');
  }
}

async function openPuzzle(game, name) {
  await game.press(name);
  return game.until((d) => d.screen === 'Crossword' && d.board, `the board of ${name}`);
}

test('after the first load the game starts and plays offline', async (t) => {
  const s = await session(t);
  const game = await s.open();
  // The worker is active once it has cached every file.
  await game.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await s.context.setOffline(true);
  await game.reload();
  await dismissDaily(game);
  const d = await openPuzzle(game, 'PuzzleButton1001');
  assert.equal(d.global.puzzle_number, 1001);
  await game.tapSquare(0, d);
  await game.type(d.board.squares[0].letter, d);
  const after = await game.dump();
  assert.equal(after.board.squares[0].text, d.board.squares[0].letter);
  await s.context.setOffline(false);
  s.assertCleanConsole();
});

test('a killed tab leaves every file readable, with the progress made before it', async (t) => {
  const s = await session(t);
  const game = await s.open();
  await dismissDaily(game);
  let d = await openPuzzle(game, 'PuzzleButton1001');
  const word = d.board.accross_words[0];
  await game.tapSquare(word[0], d);
  await game.type(word.map((i) => d.board.squares[i].letter).join(''), d);
  await game.until((d) => (d.files['saved_puzzle.save'] || [])[0] === '1001', 'the save');
  // The renderer dies at once, with no unload of any kind.
  const cdp = await s.context.newCDPSession(game.page);
  const crashed = game.page.waitForEvent('crash');
  cdp.send('Page.crash').catch(() => {});
  await crashed;
  const again = await s.open();
  d = await again.dump();
  for (const [name, content] of Object.entries(d.files)) {
    assert.notEqual(content, null, `${name} reads by its rules`);
  }
  assert.equal(d.files['saved_puzzle.save'][0], '1001');
  assert.equal(d.files['coins.save'], 5);
});

// Storage that throws at every touch (as with no storage at all), and
// storage that reads but refuses to grow (a full quota).
const refusals = {
  'no storage': `Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The operation is insecure.', 'SecurityError'); }});`,
  'a full quota': `Storage.prototype.setItem = function() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };`,
};

for (const [kind, script] of Object.entries(refusals)) {
  test(`with ${kind} the game says so once and plays`, async (t) => {
    const s = await session(t);
    await s.context.addInitScript(script);
    const game = await s.open();
    await game.page.waitForSelector('#banner:not([hidden])');
    assert.match(await game.page.textContent('#banner'), /cannot be saved/);
    await dismissDaily(game);
    // A grant that could not be saved is not shown as made.
    let d = await game.dump();
    assert.equal(d.controls.CoinsButton.text, String(d.files['coins.save'] ?? 0));
    d = await openPuzzle(game, 'PuzzleButton1001');
    const word = d.board.accross_words[0];
    await game.tapSquare(word[0], d);
    await game.type(word.map((i) => d.board.squares[i].letter).join(''), d);
    d = await game.until((d) => d.board.squares[word[0]].locked, 'the word to lock');
    assert.equal(await game.page.locator('#banner:not([hidden])').count(), 1);
    s.assertCleanConsole();
  });
}
