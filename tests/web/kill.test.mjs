// A game stopped at the worst moment: the tab killed while letters are still
// going in, and the whole browser killed right after a save. Either way the
// next start reads every file by its rules and plays on.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {chromium} from 'playwright-core';
import {PHONE, chromiumPath, startServer} from './browser.mjs';
import {GamePage, session} from './game_page.mjs';

async function toFirstPuzzle(game) {
  let d = await game.until((d) => d.screen === 'Home' && d.home, 'Home');
  if (d.popups[0] === 'DailyRewardsPopup') {
    await game.press('DRCCloseButton', d);
    d = await game.until((d) => d.popups.length === 0, 'the popup to close');
  }
  await game.press('PuzzleButton1001', d);
  return game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');
}

// Every file there reads by its rules, and a saved slot names a puzzle
// with whole numbers after it, as the game writes it.
function assertReadable(files) {
  for (const [name, content] of Object.entries(files)) {
    assert.notEqual(content, null, `${name} reads by its rules`);
  }
  const slot = files['saved_puzzle.save'];
  if (slot) {
    assert.equal(slot[0], '1001');
    for (const entry of slot.slice(1, -1)) assert.match(entry, /^\d+$/);
  }
}

test('a tab killed while letters go in', async (t) => {
  const s = await session(t);
  const game = await s.open();
  const d = await toFirstPuzzle(game);
  // The first two across words, typed without waiting, the tab killed on
  // the way: some writes are done, one may be under way.
  const squares = [...d.board.accross_words[0], ...d.board.accross_words[1]];
  await game.tapSquare(squares[0], d);
  const cdp = await s.context.newCDPSession(game.page);
  const crashed = game.page.waitForEvent('crash');
  // The typing is never awaited: a crashed page may leave its last call
  // unanswered.
  game.type(squares.map((i) => d.board.squares[i].letter).join(''), d).catch(() => {});
  await new Promise((resolve) => setTimeout(resolve, 250));
  cdp.send('Page.crash').catch(() => {});
  await crashed;
  const again = await s.open();
  const after = await again.dump();
  assertReadable(after.files);
  assert.equal(after.files['coins.save'], 5);
  await toFirstPuzzle(again);
});

// The whole browser of a profile killed, as a phone's system ends it.
function killBrowser(profile) {
  const pids = fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p)).filter((p) => {
    try {
      const line = fs.readFileSync(`/proc/${p}/cmdline`, 'utf8');
      return line.includes(profile) && !line.includes('--type=');
    } catch {
      return false;
    }
  });
  assert.equal(pids.length, 1, 'one browser process for the profile');
  process.kill(Number(pids[0]), 'SIGKILL');
}

// Each round on a profile of its own: a word finished, the browser killed
// a while after its save, and the next start must find the word if the save
// was reported done before the kill. Ten rounds a delay with
// CROSSWORD_KILL_ROUNDS=10, other delays (in seconds) with
// CROSSWORD_KILL_DELAYS=0,0.05; one round of 0.5, 1, 2 and 5 s by default.
const DELAYS = (process.env.CROSSWORD_KILL_DELAYS || '0.5,1,2,5').split(',').map(Number);
const ROUNDS = Number(process.env.CROSSWORD_KILL_ROUNDS || 1);

test('the whole browser killed 0.5 to 5 s after a save keeps every save reported done',
    {timeout: 60000 + DELAYS.length * ROUNDS * 40000}, async (t) => {
      const {server, url} = await startServer();
      t.after(() => server.close());
      const options = {...PHONE, executablePath: chromiumPath(), headless: true,
        args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update']};
      const figures = [];
      for (const delay of DELAYS) {
        let kept = 0;
        let reported = 0;
        let slowest = 0;
        for (let round = 0; round < ROUNDS; round++) {
          const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'crossword-profile-'));
          try {
            let context = await chromium.launchPersistentContext(profile, options);
            let game = new GamePage(context.pages()[0] || await context.newPage(), context);
            await game.load(url);
            const d = await toFirstPuzzle(game);
            const word = d.board.accross_words[0];
            await game.tapSquare(word[0], d);
            await game.type(word.map((i) => d.board.squares[i].letter).join(''), d);
            await game.until((d) => (d.files['saved_puzzle.save'] || []).length > 2, 'the save');
            const saved = Date.now();
            const deadline = saved + delay * 1000;
            let done = false;
            for (;;) {
              const store = await game.page.evaluate(() => window.crosswordStore());
              if (!done && store.done === store.asked) {
                done = true;
                slowest = Math.max(slowest, Date.now() - saved);
              }
              if (Date.now() >= deadline) break;
              await new Promise((resolve) => setTimeout(resolve, Math.min(10, deadline - Date.now())));
            }
            killBrowser(profile);
            await context.close().catch(() => {});

            context = await chromium.launchPersistentContext(profile, options);
            game = new GamePage(context.pages()[0] || await context.newPage(), context);
            await game.load(url);
            const after = await game.dump();
            await context.close();
            assertReadable(after.files);
            const slot = after.files['saved_puzzle.save'] || [];
            const survived = word.every((i) => slot.includes(String(i)));
            if (done) reported++;
            if (survived) kept++;
            if (done) assert.ok(survived, `a save reported done was lost, ${delay} s`);
          } finally {
            fs.rmSync(profile, {recursive: true, force: true});
          }
        }
        figures.push(`${delay} s: ${kept}/${ROUNDS} kept, ${reported} reported done ` +
            `before the kill, slowest done ${slowest} ms after the save`);
      }
      t.diagnostic(figures.join('; '));
    });
