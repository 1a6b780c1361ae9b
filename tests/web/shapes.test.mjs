// The page on five screens a player has: a phone, a small phone, a phone
// turned to landscape, a tablet and a desktop window. The game fills each
// (no bar at any edge), keeps every control inside it at a finger's size,
// and shows the puzzle list, the largest board and the review of the puzzle
// with the most words; screenshots of each land in build/web-screenshots/ to
// be looked at.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

const mobile = {isMobile: true, hasTouch: true, deviceScaleFactor: 2};
const SHAPES = [
  {name: 'phone', viewport: {width: 390, height: 844}, ...mobile, control: 44, key: [30, 44]},
  {name: 'small-phone', viewport: {width: 320, height: 568}, ...mobile, control: 40, key: [26, 40]},
  {name: 'landscape', viewport: {width: 844, height: 390}, ...mobile, control: 40, key: [32, 40]},
  {name: 'tablet', viewport: {width: 820, height: 1180}, ...mobile, control: 44, key: [44, 44]},
  {name: 'desktop', viewport: {width: 1280, height: 800}, isMobile: false, hasTouch: true,
    deviceScaleFactor: 1, control: 40, key: [32, 40]},
];

// The panels behind the controls reach into the edges on purpose; the tiles
// of a list may scroll below it.
const BACKDROPS = new Set(['TopBar', 'KeyboardPanel', 'Background', 'ClueBackground']);
const FINGER = new Set(['ZoomInButton', 'ZoomOutButton', 'CoinsButton', 'PrevClueButton',
  'NextClueButton', 'MenuKey', 'Backspace', 'MenuButton', 'PuzzleButton1001', 'DRCCloseButton',
  'LCCCloseButton', 'LCCBackButton']);

// 1010 holds the most words (20): its progress saved with every square but
// the last solved, so that one letter finishes it.
const MOST_WORDS = 1010;
const SQUARES_OF_MOST_WORDS = 40;
async function seedAllButLast(context, squares) {
  const slot = [MOST_WORDS, ...Array.from({length: squares - 1}, (_, i) => i)].join('\n') + '\n';
  await context.addInitScript((slot) => {
    if (localStorage.getItem('crossword/saved_puzzle.save') === null)
      localStorage.setItem('crossword/saved_puzzle.save', slot);
  }, slot);
}

// The review's rows and the popup: each row a finger's size, those in view
// inside the list and the screen, the popup centred.
function checkReview(d, shape) {
  const k = d.view.scale;
  const review = d.review;
  assert.equal(review.words.length, 20);
  const list = review.rect;
  for (const [i, w] of review.words.entries()) {
    assert.ok(w.rect.width * k >= shape.control - 0.01 && w.rect.height * k >= shape.control - 0.01,
        `row ${i} is ${(w.rect.width * k).toFixed(1)} x ${(w.rect.height * k).toFixed(1)}`);
    if (!w.in_view) continue;
    assert.ok(w.rect.y >= list.y - 0.5 && w.rect.y + w.rect.height <= list.y + list.height + 0.5,
        `row ${i} in view lies inside the list`);
  }
  assert.ok(review.words[0].in_view && !review.words[19].in_view, 'the list scrolls');
  const p = d.controls.LevelCompletePopup.rect;
  assert.ok(Math.abs(p.x + p.width / 2 - d.view.width / 2) < 1 &&
      Math.abs(p.y + p.height / 2 - d.view.height / 2) < 1, 'the popup is centred');
}

// A finger drags the list up by most of its height, holds still and lifts,
// until the last row is in view.
async function scrollToLast(game, d) {
  for (let drags = 0; drags < 12 && !d.review.words[19].in_view; drags++) {
    const list = d.review.rect;
    const x = list.x + list.width / 2;
    const from = await game.toPage(x, list.y + list.height - 8);
    const to = await game.toPage(x, list.y + 8);
    await game.touch('touchStart', [from]);
    for (let k = 1; k <= 10; k++) {
      await game.touch('touchMove', [{x: from.x, y: from.y + (to.y - from.y) * k / 10}]);
      await game.page.waitForTimeout(16);
    }
    await game.page.waitForTimeout(200);
    await game.touch('touchEnd', []);
    d = await game.dump();
  }
  return d;
}

function checkControls(d, shape) {
  const k = d.view.scale;
  const W = shape.viewport.width;
  const H = shape.viewport.height;
  assert.ok(Math.abs(d.view.width * k - W) < 0.5 && Math.abs(d.view.height * k - H) < 0.5,
      `the view ${JSON.stringify(d.view)} is the page's ${W} x ${H}`);
  let keys = 0;
  for (const [name, c] of Object.entries(d.controls)) {
    if (!c.visible || BACKDROPS.has(name) || c.rect.width === 0) continue;
    if (/^PuzzleButton/.test(name) && name !== 'PuzzleButton1001') continue;
    if (name === 'Button') continue;
    const r = {x: c.rect.x * k, y: c.rect.y * k, w: c.rect.width * k, h: c.rect.height * k};
    assert.ok(r.x >= -0.5 && r.y >= -0.5 && r.x + r.w <= W + 0.5 && r.y + r.h <= H + 0.5,
        `${name} ${JSON.stringify(r)} leaves the ${W} x ${H} screen`);
    if (/^Key\d*$/.test(name)) {
      keys++;
      assert.ok(r.w >= shape.key[0] - 0.01 && r.h >= shape.key[1] - 0.01,
          `key ${name} is ${r.w.toFixed(1)} x ${r.h.toFixed(1)}`);
    } else if (FINGER.has(name)) {
      assert.ok(r.w >= shape.control - 0.01 && r.h >= shape.control - 0.01,
          `${name} is ${r.w.toFixed(1)} x ${r.h.toFixed(1)}`);
    }
  }
  if (d.screen === 'Crossword') assert.equal(keys, 32, 'the keyboard whole');
}

// Pure black is no colour of the game's: in the canvas's outermost rows and
// columns it would be a bar.
async function barPixels(page) {
  return page.evaluate(() => {
    const c = document.getElementById('game');
    const g = c.getContext('2d');
    const w = c.width;
    const h = c.height;
    // One read of the whole picture: the browser warns of many small ones.
    const px = g.getImageData(0, 0, w, h).data;
    let black = 0;
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        if (y > 1 && y < h - 2 && x > 1 && x < w - 2) x = w - 2;
        const i = (y * w + x) * 4;
        if (px[i] === 0 && px[i + 1] === 0 && px[i + 2] === 0) black++;
      }
    }
    const box = c.getBoundingClientRect();
    return {black, box: [box.left, box.top, box.width, box.height]};
  });
}

// Each of these takes a finger, as the bars' controls do.
const PAUSE = ['SoundsCheckButton', 'ZoomCheckButton', 'BlanksCheckButton', 'WordCardsCheckButton',
  'SayWordsCheckButton', 'HowToButton', 'ResetButton', 'PCBackButton', 'PCCloseButton'];

function fingerSized(d, shape, names) {
  const k = d.view.scale;
  for (const n of names) {
    const r = d.controls[n].rect;
    assert.ok(r.width * k >= shape.control - 0.01 && r.height * k >= shape.control - 0.01,
        `${n} is ${(r.width * k).toFixed(1)} x ${(r.height * k).toFixed(1)}`);
  }
}

function overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What a puzzle teaches, on 1003 (1 across is лед, read лёд): the pause
// popup and its how-to, the word card and ё as the word locks, the clue's
// tab, and Check word's marks; a screenshot of each.
async function learning(s, shape) {
  const {name} = shape;
  const game = await s.open('?ads=off&puzzle=1003');
  let d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1003');
  await game.press('MenuKey', d);
  d = await game.until((d) => d.popups.includes('PausePopup'), 'the pause popup');
  fingerSized(d, shape, PAUSE);
  await game.screenshot(`shape-${name}-pause.png`);
  await game.press('HowToButton', d);
  d = await game.until((d) => d.popups.includes('HowToPopup'), 'the how-to');
  fingerSized(d, shape, ['HowToNextButton', 'HowToSkipButton']);
  await game.screenshot(`shape-${name}-how-to.png`);
  await game.press('HowToSkipButton', d);
  d = await game.until((d) => d.popups.length === 0, 'the how-to to close');
  await game.tapSquare(0, d);  // from 1 down to 1 across
  d = await game.until((d) => d.controls.PlaceLabel.text === '1 → · 3', 'the tab of 1 across');
  const tag = d.controls.PlaceTag.rect;
  assert.ok(!overlaps(tag, d.controls.ClueLabel.rect), 'the tab leaves the clue its box');
  await game.type('лед', d);
  d = await game.until((d) => d.word_card && d.board.squares[1].drawn === 'ё', 'the card of лёд');
  assert.equal(d.board.squares[1].text, 'е');
  await game.screenshot(`shape-${name}-word-card.png`);
  const card = d.word_card.rect;
  const k = d.board.screen_scale;
  const half = 30 * k;
  for (const i of d.board.squares.flatMap((q, i) => (q.selected ? [i] : []))) {
    const q = d.board.squares[i].position;
    const sq = {x: d.board.position.x + q.x * k - half, y: d.board.position.y + q.y * k - half,
      width: 2 * half, height: 2 * half};
    assert.ok(!overlaps(card, sq), `the card ${JSON.stringify(card)} leaves square ${i} ` +
        JSON.stringify(sq) + ' in view');
  }
  assert.ok(card.x >= 0 && card.y >= 0 && card.x + card.width <= d.view.width &&
      card.y + card.height <= d.view.height, 'the card on the screen');
  // A wrong letter in the next word, checked.
  const next = d.board.squares.findIndex((q) => q.selected);
  await game.type(d.board.squares[next].letter === 'а' ? 'о' : 'а', d);
  await game.press('CoinsButton');
  d = await game.until((d) => d.popups.includes('RevealPopupg'), 'the hints');
  fingerSized(d, shape, ['CheckWordButton', 'RCCancelButton']);
  await game.press('CheckWordButton', d);
  d = await game.until((d) => d.board.squares[next].marked, 'the mark under the wrong letter');
  await game.screenshot(`shape-${name}-checked.png`);
  await game.page.close();
}

for (const shape of SHAPES) {
  test(`${shape.name}: ${shape.viewport.width} x ${shape.viewport.height}`, async (t) => {
    const {name, control, key, ...context} = shape;
    const s = await session(t, context);
    await seedAllButLast(s.context, SQUARES_OF_MOST_WORDS);
    const game = await s.open('?ads=off');
    let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
    checkControls(d, shape);
    await game.screenshot(`shape-${name}-reward.png`);
    await game.press('DRCCloseButton', d);
    d = await game.until((d) => d.popups.length === 0, 'the popup to close');
    checkControls(d, shape);
    let bars = await barPixels(game.page);
    assert.deepEqual(bars.box, [0, 0, shape.viewport.width, shape.viewport.height]);
    assert.equal(bars.black, 0, 'no bar at the edges of Home');
    await game.screenshot(`shape-${name}-home.png`);
    // One game a browser at a time: the next page starts once this one goes.
    await game.page.close();

    const solved = await s.open(`?ads=off&puzzle=${MOST_WORDS}`);
    d = await solved.until((d) => d.screen === 'Crossword' && d.board, `the board of ${MOST_WORDS}`);
    const open = d.board.squares.length - 1;
    assert.ok(d.board.squares.slice(0, open).every((q) => q.locked), 'all but one restored');
    await solved.tapSquare(open, d);
    d = await solved.until((d) => d.board.squares[open].selected, 'the open square selected');
    await solved.type(d.board.squares[open].letter, d);
    d = await solved.until((d) => d.review && !d.celebration, 'the review');
    checkControls(d, shape);
    checkReview(d, shape);
    await solved.screenshot(`shape-${name}-review.png`);
    // Dragged by a finger, the list brings its last row into view; a tap
    // on it is heard (or says why it cannot be).
    d = await scrollToLast(solved, d);
    assert.ok(d.review.words[19].in_view, 'the last row scrolled into view');
    assert.ok(d.review.scroll > 0 && d.review.scroll <= d.review.max_scroll);
    const row = d.review.words[19].rect;
    await solved.tap(row.x + row.width / 2, row.y + row.height / 2);
    d = await solved.until((d) => d.spoken.includes(d.review.words[19].form) ||
        d.screen_reader.includes('No Russian voice on this device.'), 'the last word heard');
    checkControls(d, shape);
    await solved.screenshot(`shape-${name}-review-end.png`);
    await solved.page.close();

    const board = await s.open('?ads=off&puzzle=1025');
    d = await board.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1025');
    checkControls(d, shape);
    bars = await barPixels(board.page);
    assert.equal(bars.black, 0, 'no bar at the edges of the board');
    // The largest board fits its area: its last square takes a tap.
    const last = d.board.squares.length - 1;
    await board.tapSquare(last, d);
    d = await board.until((d) => d.board.squares[last].selected, 'the last square selected');
    await board.type(d.board.squares[last].letter, d);
    await board.screenshot(`shape-${name}-board.png`);
    await board.page.close();

    await learning(s, shape);
    s.assertCleanConsole();
  });
}
