// One game in a phone-sized page, driven by touches only, read through the
// page's test hook (window.crosswordDump, the scenario runner's dump).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {PHONE, ROOT, launch, startServer} from './browser.mjs';

export const SHOTS = path.join(ROOT, 'build/web-screenshots');

// A browser, a server and a fresh phone context for one test file; every
// page's console is watched, and no error or warning may show in it.
export async function session(t, contextOptions = {}) {
  const {server, url} = await startServer();
  const browser = await launch();
  const context = await browser.newContext({...PHONE, ...contextOptions});
  const problems = [];
  t.after(async () => {
    await browser.close();
    server.close();
  });
  return {
    url,
    context,
    problems,
    async open(query = '') {
      const page = await context.newPage();
      watch(page, problems);
      const game = new GamePage(page, context);
      await game.load(url + query);
      return game;
    },
    assertCleanConsole() {
      assert.deepEqual(problems, [], 'console errors or warnings');
    },
  };
}

function watch(page, problems) {
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') problems.push(`${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
}

export class GamePage {
  constructor(page, context) {
    this.page = page;
    this.context = context;
    this.cdp = null;
  }

  // The page as a player who knows the game sees it: a first visit's how-to
  // stays closed unless the address asks for it (howto=on).
  async load(url) {
    if (!/[?&]howto=/.test(url)) url += (url.includes('?') ? '&' : '?') + 'howto=off';
    await this.page.goto(url);
    await this.started();
  }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  // The first frame drawn and the puzzles in (they come after it).
  async started() {
    await this.page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module.dataReady,
        null, {timeout: 20000});
  }

  dump() {
    return this.page.evaluate(() => window.crosswordDump());
  }

  // Waits until the dump passes a test; gives that dump.
  async until(test, what, timeout = 10000) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
      last = await this.dump();
      if (test(last)) return last;
      if (Date.now() > end) {
        assert.fail(`timed out waiting for ${what}; screen ${last.screen}, popups ` +
            JSON.stringify(last.popups));
      }
      await this.page.waitForTimeout(50);
    }
  }

  // Logical units to CSS pixels of the page: the game fills the canvas,
  // the dump's view.scale CSS pixels to a unit.
  async toPage(x, y) {
    return this.page.evaluate(([x, y]) => {
      const box = document.getElementById('game').getBoundingClientRect();
      const scale = window.crosswordDump().view.scale;
      return {x: box.left + x * scale, y: box.top + y * scale};
    }, [x, y]);
  }

  async touch(type, points) {
    if (!this.cdp) this.cdp = await this.context.newCDPSession(this.page);
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map((p, i) => ({x: p.x, y: p.y, id: p.id ?? i})),
    });
  }

  // A finger down and up at a point of the picture, a little apart in time.
  async tap(x, y) {
    const p = await this.toPage(x, y);
    await this.touch('touchStart', [p]);
    await this.page.waitForTimeout(30);
    await this.touch('touchEnd', []);
    await this.page.waitForTimeout(30);
  }

  async press(name, dump) {
    const d = dump || await this.dump();
    const c = d.controls[name];
    assert.ok(c && c.visible, `${name} is not on screen`);
    await this.tap(c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2);
  }

  // Home's menu on a first day: the daily reward closed first. Gives the
  // dump with the menu open.
  async openHomeMenu() {
    let d = await this.until((d) => d.popups[0] === 'DailyRewardsPopup', 'the daily reward');
    await this.press('DRCCloseButton', d);
    d = await this.until((d) => d.popups.length === 0, 'the popup to close');
    await this.press('MenuButton', d);
    return this.until((d) => d.popups.includes('HomeMenuPopup'), 'the menu');
  }

  // Square i of the board, where it stands on screen now.
  async tapSquare(i, dump) {
    const d = dump || await this.dump();
    const b = d.board;
    const s = b.squares[i];
    const k = b.screen_scale;
    await this.tap(b.position.x + s.position.x * k, b.position.y + s.position.y * k);
  }

  // The on-screen key of each letter in turn.
  async type(text, dump) {
    const d = dump || await this.dump();
    for (const letter of text.replace(/ё/g, 'е')) {
      const key = Object.entries(d.controls)
          .find(([name, c]) => /^Key\d*$/.test(name) && c.text === letter);
      assert.ok(key, `no key for ${letter}`);
      const r = key[1].rect;
      await this.tap(r.x + r.width / 2, r.y + r.height / 2);
    }
  }

  // Every square of the open board, letter by letter, as a player would.
  async solve(leaveOut = 0) {
    const d = await this.dump();
    const n = d.board.squares.length - leaveOut;
    for (let i = 0; i < n; i++) {
      const now = await this.dump();
      if (now.board.squares[i].text === now.board.squares[i].letter) continue;
      await this.tapSquare(i, now);
      await this.type(now.board.squares[i].letter, now);
    }
  }

  async screenshot(name) {
    fs.mkdirSync(SHOTS, {recursive: true});
    await this.page.screenshot({path: path.join(SHOTS, name)});
  }
}
