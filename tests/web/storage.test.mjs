// What the browser keeps: the offline copy, files through a killed tab, and
// a game that plays on where storage is refused.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {GamePage, session} from './game_page.mjs';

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

test('the memory of words is kept in the browser store beside the six files', async (t) => {
  const s = await session(t);
  const game = await s.open();
  await dismissDaily(game);
  const d = await openPuzzle(game, 'PuzzleButton1001');
  const word = d.board.accross_words[0];
  const answer = word.map((i) => d.board.squares[i].letter).join('');
  await game.tapSquare(word[0], d);
  await game.type(answer, d);
  await game.until((d) => d.memory.some((m) => m.word === answer), 'the word graded');
  await game.reload();
  const again = await game.dump();
  const kept = again.memory.find((m) => m.word === answer);
  assert.ok(kept, 'the word is still met after a reload');
  assert.equal(kept.reps, 1);
  assert.equal(kept.last_grade, 'good');
  s.assertCleanConsole();
});

test('the page composes a practice crossword of new words and writes none of the six files', async (t) => {
  const s = await session(t);
  const game = await s.open();
  await dismissDaily(game);
  // Home's own start writes the reward date when its video timer fires, a
  // second in; the snapshot waits for it, or a slow machine would see Home's
  // write land during the practice and blame the practice.
  const before = (await game.until((d) => 'reward_date.save' in d.files,
      "Home's reward date")).files;
  await game.press('MenuButton');
  await game.until((d) => d.popups[0] === 'HomeMenuPopup', 'the menu');
  await game.press('PracticeButton');
  const d = await game.until((d) => d.screen === 'Practice' && d.board, 'the practice board');
  assert.ok(d.practice.words.length >= 8 && d.practice.words.length <= 14, 'eight to fourteen words');
  assert.ok(d.practice.words.every((w) => !w.due), 'all new on a first day');
  assert.deepEqual(d.files, before);
  s.assertCleanConsole();
});

// Everything the page asked to keep has reached the disk.
function allDone(game) {
  return game.page.waitForFunction(() => {
    const s = window.crosswordStore();
    return s.state === 'kept' && s.done === s.asked;
  }, null, {timeout: 10000});
}

// A browser that gives no storage at all (as some private modes), and one
// whose quota is used up: the game plays a fresh machine's game for the
// session, says progress will not be kept, and counts nothing as kept.
const refusals = {
  'no storage': async (s) => void await s.context.addInitScript(`
      IDBFactory.prototype.open = function() {
        throw new DOMException('The operation is insecure.', 'SecurityError'); };
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The operation is insecure.', 'SecurityError'); }});`),
  'a full quota': async (s) => {
    const page = await s.context.newPage();
    const cdp = await s.context.newCDPSession(page);
    await cdp.send('Storage.overrideQuotaForOrigin',
        {origin: new URL(s.url).origin, quotaSize: 1});
    return page;
  },
};

for (const [kind, refuse] of Object.entries(refusals)) {
  test(`with ${kind} the game plays on for the session and says progress is not kept`,
      async (t) => {
        const s = await session(t);
        const page = await refuse(s);
        let g;
        if (page) {
          g = new GamePage(page, s.context);
          await g.load(s.url);
        } else {
          g = await s.open();
        }
        await g.page.waitForSelector('#banner:not([hidden])');
        assert.match(await g.page.textContent('#banner'), /will not be kept/);
        // The first day's coins, as on a fresh machine, and a hint bought with one.
        let d = await g.until((d) => d.screen === 'Home' && d.home, 'Home');
        assert.equal(d.controls.CoinsButton.text, '5');
        await dismissDaily(g);
        d = await openPuzzle(g, 'PuzzleButton1001');
        await g.press('CoinsButton', d);
        d = await g.until((d) => d.popups.includes('RevealPopupg'), 'the hint popup');
        await g.press('RevealLetterButton', d);
        d = await g.until((d) => d.controls.CoinsButton.text === '4', 'the hint paid');
        assert.equal(d.files['coins.save'], 4);
        const store = await g.page.evaluate(() => window.crosswordStore());
        assert.equal(store.state, 'session');
        assert.equal(store.done, 0, 'nothing counted as kept');
        s.assertCleanConsole();
      });
}

test('a second tab waits, writing nothing, and goes on when the first closes', async (t) => {
  const s = await session(t);
  const first = await s.open();
  await dismissDaily(first);
  await allDone(first);
  const second = await s.context.newPage();
  await second.goto(s.url);
  await second.waitForSelector('#elsewhere:not([hidden])');
  assert.match(await second.textContent('#elsewhere'), /open in another tab/);
  assert.equal(await second.evaluate(() => window.crosswordStore().state), 'elsewhere');
  assert.equal(await second.evaluate(() => Module.framesDrawn || 0), 0, 'the game waits');
  // The first tab plays on; its word is what the second finds.
  let d = await openPuzzle(first, 'PuzzleButton1001');
  const word = d.board.accross_words[0];
  await first.tapSquare(word[0], d);
  await first.type(word.map((i) => d.board.squares[i].letter).join(''), d);
  await first.until((d) => (d.files['saved_puzzle.save'] || []).length > 2, 'the save');
  await allDone(first);
  await first.page.close();
  const game = new GamePage(second, s.context);
  await game.started();
  assert.equal(await second.locator('#elsewhere').isHidden(), true);
  d = await game.dump();
  assert.deepEqual(d.files['saved_puzzle.save'].slice(1, -1).map(Number),
      [...word].sort((a, b) => a - b));
  s.assertCleanConsole();
});

test('entries an earlier version kept in localStorage move over byte for byte', async (t) => {
  const s = await session(t);
  const page = await s.context.newPage();
  await page.goto(s.url + 'no-such-page');
  // The game's own one byte a character, and entries edited by hand: Cyrillic
  // (read as its UTF-8, as a desktop file of that text) and a lone byte that
  // is no UTF-8 at all (shown replaced, as the desktop's dump does).
  const entries = {
    'crossword/coins.save': '{"format":1,"int":7}\n',
    'crossword/saved_puzzle.save': '1001\nдата\n3\n',
    'crossword/reward_date.save': '{"format":1,"text":"дата"}\n',
    'crossword/savegame.save': '\u00e9\n',
  };
  await page.evaluate((e) => {
    for (const [k, v] of Object.entries(e)) localStorage.setItem(k, v);
  }, entries);
  const game = new GamePage(page, s.context);
  await game.load(s.url);
  const d = await game.dump();
  // 7 and the first day's 3: no played-dates list came over.
  assert.equal(d.files['coins.save'], 10);
  assert.deepEqual(d.files['saved_puzzle.save'], ['1001', 'дата', '3', '']);
  assert.equal(d.files['reward_date.save'], 'дата');
  assert.deepEqual(d.files['savegame.save'], ['\ufffd', '']);
  // Kept in IndexedDB from now on; localStorage is left as it was.
  await allDone(game);
  await game.reload();
  assert.deepEqual((await game.dump()).files['saved_puzzle.save'], ['1001', 'дата', '3', '']);
  const left = await page.evaluate((keys) => keys.map((k) => localStorage.getItem(k)),
      Object.keys(entries));
  assert.deepEqual(left, Object.values(entries));
});
