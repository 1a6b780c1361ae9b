// The word book reached from the Home menu on a phone, and a word tapped
// there: read aloud by a Russian voice where the browser has one, a one-line
// note where it has none.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {session} from './game_page.mjs';

// The record of 1001 and 1003 (лёд among its words).
const record = '1001\n1003\n';

// A browser with a Russian voice that, as Chromium's do, is listed only
// after the first ask; what it is handed to say is kept.
const russianVoice = `
  window.said = [];
  let asked = false;
  const voice = {lang: 'ru-RU', name: 'Test voice'};
  Object.defineProperty(window, 'speechSynthesis', {value: {
    getVoices() { const v = asked ? [voice] : []; asked = true; return v; },
    speak(u) { window.said.push(u.text); },
    cancel() {},
    addEventListener() {},
  }});
  window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };`;

async function openBook(s) {
  await s.context.addInitScript((r) => {
    if (localStorage.getItem('crossword/savegame.save') === null)
      localStorage.setItem('crossword/savegame.save', r);
  }, record);
  const game = await s.open();
  await game.press('WordsButton', await game.openHomeMenu());
  return {game, d: await game.until((d) => d.screen === 'Words' && d.words, 'the word book')};
}

// The first word's row: just below the list's first heading.
async function tapFirstWord(game, d) {
  const list = d.controls.WordList.rect;
  await game.tap(list.x + list.width / 2, list.y + 96);
}

test('the word book shows the learner forms, ё and stress marks', async (t) => {
  const s = await session(t);
  const {game, d} = await openBook(s);
  assert.equal(d.controls.WordsCountLabel.text, '12 words met');
  const forms = d.words.map((w) => w.form);
  assert.ok(forms.includes('лёд'), 'ё is kept');
  assert.ok(forms.includes('вы\u0301ход'), 'the mark follows its vowel');
  await game.screenshot('word-book.png');
  s.assertCleanConsole();
});

const voices = [
  ['no Russian voice', '', [], 'No Russian voice on this device.'],
  ['a Russian voice', russianVoice, ['вы\u0301ход'], ''],
];

for (const [name, script, said, note] of voices) {
  test(`a word tapped with ${name}`, async (t) => {
    const s = await session(t);
    if (script) await s.context.addInitScript(script);
    const {game, d} = await openBook(s);
    await tapFirstWord(game, d);
    const after = await game.until((d) => d.controls.WordsNoteLabel.text === note &&
        (said.length === 0 || d.spoken.length > 0), 'the word to be said', 3000);
    assert.deepEqual(after.spoken, said);
    if (script) assert.deepEqual(await game.page.evaluate(() => window.said), said);
    s.assertCleanConsole();
  });
}
