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

test('the browser killed right after a save', async (t) => {
  const {server, url} = await startServer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'crossword-profile-'));
  const options = {...PHONE, executablePath: chromiumPath(), headless: true,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update']};
  let context = await chromium.launchPersistentContext(profile, options);
  t.after(async () => {
    await context.close().catch(() => {});
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  });
  let game = new GamePage(context.pages()[0] || await context.newPage(), context);
  await game.load(url);
  const d = await toFirstPuzzle(game);
  const word = d.board.accross_words[0];
  await game.tapSquare(word[0], d);
  await game.type(word.map((i) => d.board.squares[i].letter).join(''), d);
  await game.until((d) => (d.files['saved_puzzle.save'] || [])[0] === '1001', 'the save');
  // The browser process of this profile alone, as the system would end it.
  const browserPids = fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p)).filter((p) => {
    try {
      const line = fs.readFileSync(`/proc/${p}/cmdline`, 'utf8');
      return line.includes(profile) && !line.includes('--type=');
    } catch {
      return false;
    }
  });
  assert.equal(browserPids.length, 1);
  process.kill(Number(browserPids[0]), 'SIGKILL');
  await context.close().catch(() => {});

  context = await chromium.launchPersistentContext(profile, options);
  game = new GamePage(context.pages()[0] || await context.newPage(), context);
  await game.load(url);
  // The browser keeps its storage on disk some seconds after a write, so
  // the last moves may be gone; what is there reads, and the game plays.
  const after = await game.dump();
  assertReadable(after.files);
  await toFirstPuzzle(game);
});
