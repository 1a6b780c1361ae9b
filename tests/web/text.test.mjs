// Labels wrap and shrink by their widths, so the page must measure a line as
// the desktop does for both to break and size a text alike.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {ROOT} from './browser.mjs';
import {session} from './game_page.mjs';

const rows = fs.readFileSync(path.join(ROOT, 'tests/web/fixtures/desktop_text_widths.tsv'), 'utf8')
    .split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t'));

test('lines measure as on the desktop, Cyrillic and the stress mark too', async (t) => {
  const s = await session(t);
  const game = await s.open();
  // Home writes no Cyrillic: the rest of the faces come with a board.
  await game.page.evaluate(() => Module.loadLaterFonts());
  const widths = await game.page.evaluate((rows) => rows.map(([bold, px, , text]) => {
    const n = Module.lengthBytesUTF8(text) + 1;
    const p = Module._malloc(n);
    Module.stringToUTF8(text, p, n);
    const w = Module._web_text_width(Module.game, p, Number(px), Number(bold));
    Module._free(p);
    return w;
  }), rows);
  const off = rows.map(([bold, px, w, text], i) => ({bold, px, text, by: widths[i] - Number(w)}))
      .filter((r) => Math.abs(r.by) > 2);
  assert.deepEqual(off, [], 'lines more than 2 px off the desktop');
  // The stress mark takes no room of its own: it sits on its vowel.
  const [plain, marked] = await game.page.evaluate(() => ['платье', 'пла́тье'].map((text) => {
    const n = Module.lengthBytesUTF8(text) + 1;
    const p = Module._malloc(n);
    Module.stringToUTF8(text, p, n);
    const w = Module._web_text_width(Module.game, p, 60, 0);
    Module._free(p);
    return w;
  }));
  assert.equal(marked, plain);
  s.assertCleanConsole();
});
