// The page on five screens a player has: a phone, a small phone, a phone
// turned to landscape, a tablet and a desktop window. The game fills each
// (no bar at any edge), keeps every control inside it at a finger's size,
// and shows the puzzle list and the largest board; screenshots of each land
// in build/web-screenshots/ to be looked at.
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
  'NextClueButton', 'MenuKey', 'Backspace', 'MenuButton', 'PuzzleButton1001', 'DRCCloseButton']);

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

for (const shape of SHAPES) {
  test(`${shape.name}: ${shape.viewport.width} x ${shape.viewport.height}`, async (t) => {
    const {name, control, key, ...context} = shape;
    const s = await session(t, context);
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
    s.assertCleanConsole();
  });
}
