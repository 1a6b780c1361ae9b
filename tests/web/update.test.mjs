// A new build put on the server replaces the offline copy of the old one:
// after a reload the new page is what starts, online and offline, and the
// old cache is gone.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {serve} from '../../web/serve.mjs';
import {PAGE_DIR, PHONE, launch} from './browser.mjs';
import {GamePage} from './game_page.mjs';

// The same page as another build: its own version, and a mark in its page.
function rebuild(dir) {
  const old = fs.readFileSync(path.join(dir, 'version.txt'), 'utf8').trim();
  const version = old.split('').reverse().join('');
  const worker = path.join(dir, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(old, version));
  const page = path.join(dir, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8')
      .replace('<head>', '<head>\n<meta name="build" content="second">'));
  fs.writeFileSync(path.join(dir, 'version.txt'), version + '\n');
  return version;
}

const caches = (page) => page.evaluate(() => caches.keys());
const build = (page) => page.evaluate(
    () => document.querySelector('meta[name=build]')?.content || 'first');

test('a new build replaces the offline copy', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'crossword-page-'));
  fs.cpSync(PAGE_DIR, dir, {recursive: true});
  const first = fs.readFileSync(path.join(dir, 'version.txt'), 'utf8').trim();
  const server = await serve(dir, 0);
  const url = `http://localhost:${server.address().port}/`;
  const browser = await launch();
  const context = await browser.newContext(PHONE);
  t.after(async () => {
    await browser.close();
    server.close();
    fs.rmSync(dir, {recursive: true, force: true});
  });
  const problems = [];
  const game = new GamePage(await context.newPage(), context);
  game.page.on('pageerror', (e) => problems.push(e.message));
  await game.load(url);
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  assert.deepEqual(await caches(game.page), [`crossword-${first}`]);

  const second = rebuild(dir);
  // The reload finds the new worker; it takes over and drops the old cache.
  await game.reload();
  const end = Date.now() + 10000;
  while ((await caches(game.page)).join() !== `crossword-${second}`) {
    assert.ok(Date.now() < end, `caches ${(await caches(game.page)).join()}`);
    await game.page.waitForTimeout(100);
  }
  await game.reload();
  assert.equal(await build(game.page), 'second');
  await context.setOffline(true);
  await game.reload();
  assert.equal(await build(game.page), 'second');
  const d = await game.dump();
  assert.equal(d.screen, 'Home');
  await context.setOffline(false);
  assert.deepEqual(problems, []);
});
