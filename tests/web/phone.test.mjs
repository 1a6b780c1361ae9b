// What a phone's browser must not do to the game: leave bars around it,
// open a long-press menu, select text, or zoom the page on a double tap or
// a pinch. And the ad network chosen in the address.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

// What a stray touch could change: the screen, its popups, the selection,
// the camera, the files.
function state(d) {
  return JSON.stringify({
    screen: d.screen, popups: d.popups, camera: d.camera, files: d.files,
    selected: d.board ? d.board.squares.map((q) => q.selected) : null,
  });
}

test('touches outside the picture, long presses and double taps leave the page as it is',
  async (t) => {
    const s = await session(t);
    const game = await s.open();
    const page = game.page;
    await page.evaluate(() => {
      window.menus = 0;
      window.addEventListener('contextmenu', (e) => {
        if (!e.defaultPrevented) window.menus++;
      }, {capture: false});
    });
    let d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
    await game.press('DRCCloseButton', d);
    d = await game.until((d) => d.popups.length === 0, 'the popup to close');
    await game.press('PuzzleButton1001', d);
    d = await game.until((d) => d.screen === 'Crossword' && d.board, 'the board of 1001');

    await t.test('the picture fills the page: there are no bars to touch', async () => {
      const box = await page.evaluate(() => {
        const r = document.getElementById('game').getBoundingClientRect();
        return {x: r.left, y: r.top, w: r.width, h: r.height};
      });
      assert.deepEqual(box, {x: 0, y: 0, w: 390, h: 844});
      const v = (await game.dump()).view;
      assert.deepEqual([v.width * v.scale, v.height * v.scale, v.orientation], [390, 844, 'portrait']);
    });

    await t.test('a long press opens no menu and selects no text', async () => {
      // A letter key, held as a learner thinking over a letter would.
      const r = Object.entries(d.controls).find(([name, c]) => /^Key\d*$/.test(name) && c.visible)[1].rect;
      const p = await game.toPage(r.x + r.width / 2, r.y + r.height / 2);
      await game.touch('touchStart', [p]);
      await page.waitForTimeout(1200);
      await game.touch('touchEnd', []);
      // The page's own handler has the last word on a menu, whatever the
      // headless browser makes of the hold.
      await page.dispatchEvent('#game', 'contextmenu');
      assert.equal(await page.evaluate(() => window.menus), 0);
      assert.equal(await page.evaluate(() => String(getSelection())), '');
    });

    await t.test('double taps and pinches zoom the board, never the page', async () => {
      d = await game.dump();
      for (let k = 0; k < 2; k++) {
        await game.tapSquare(0, d);
        await page.waitForTimeout(60);
      }
      const a = await game.toPage(220, 400);
      const b = await game.toPage(320, 400);
      await game.touch('touchStart', [{...a, id: 1}, {...b, id: 2}]);
      for (let k = 1; k <= 8; k++) {
        await game.touch('touchMove',
            [{x: a.x - 8 * k, y: a.y, id: 1}, {x: b.x + 8 * k, y: b.y, id: 2}]);
        await page.waitForTimeout(20);
      }
      await game.touch('touchEnd', []);
      await page.waitForTimeout(300);
      const view = await page.evaluate(() => ({
        scale: visualViewport.scale, x: scrollX, y: scrollY,
      }));
      assert.deepEqual(view, {scale: 1, x: 0, y: 0});
    });
    s.assertCleanConsole();
  });

// The reward video as each network setting gives it, a second after the
// first start; an unknown setting is the default.
const networks = [
  ['', 'loaded', true],
  ['?ads=fill', 'loaded', true],
  ['?ads=none', 'failed', false],
  ['?ads=off', 'loading', false],
  ['?ads=nonsense', 'loaded', true],
];

test('the ad network is chosen in the address', async (t) => {
  const s = await session(t);
  for (const [query, video, offered] of networks) {
    await t.test(query || 'no setting', async () => {
      await s.context.clearCookies();
      const game = await s.open(query);
      await game.page.evaluate(() => new Promise((resolve) => {
        const r = indexedDB.deleteDatabase('crossword');
        r.onsuccess = r.onerror = () => resolve();
      }));
      await game.reload();
      await game.page.waitForTimeout(1000);
      const d = await game.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
      assert.equal(d.ads.rewarded_video, video);
      assert.equal(Boolean(d.controls.DRCVideoButton && d.controls.DRCVideoButton.visible),
          offered);
      await game.page.close();
    });
  }
  s.assertCleanConsole();
});

// The page has no store to rate in: the menu's rate button opens its own
// panel on installing it, and no tab.
test('the menu\'s rate button opens the page\'s about panel', async (t) => {
  const s = await session(t);
  const game = await s.open();
  const d = await game.openHomeMenu();
  const tabs = s.context.pages().length;
  await game.press('RateAppButton', d);
  await game.page.waitForFunction(() => document.getElementById('about').open);
  assert.equal(s.context.pages().length, tabs, 'no tab opened');
  await game.page.click('#about-close');
  await game.page.waitForFunction(() => !document.getElementById('about').open);
  s.assertCleanConsole();
});
