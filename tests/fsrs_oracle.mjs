// The oracle of the game's scheduler: replays the same review logs through
// the reference package (long-term reviews only, no fuzz, retention 0.9, its
// default weights) and fails unless stability, difficulty, the next
// interval, reps and lapses agree after every review.
// Usage: node fsrs_oracle.mjs PATH/TO/fsrs_replay REVIEW_LOGS.json
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createEmptyCard, fsrs, generatorParameters, Rating } from 'ts-fsrs';

const [replay, logs] = process.argv.slice(2);
const table = JSON.parse(readFileSync(logs, 'utf8'));
const ours = execFileSync(replay, [logs], { encoding: 'utf8' })
  .trim().split('\n').map((line) => JSON.parse(line));

const scheduler = fsrs(generatorParameters({
  request_retention: 0.9, enable_short_term: false, enable_fuzz: false }));
const DAY = 86400000;
const start = Date.UTC(2026, 0, 1);
const close = (a, b) => Math.abs(a - b) <= 1e-6 * Math.max(1, Math.abs(b));

let failures = 0;
let compared = 0;
table.cases.forEach((c, i) => {
  let card = createEmptyCard(new Date(start));
  let day = 0;
  c.reviews.forEach(([grade, after], k) => {
    day = after === 'due' ? Math.round((card.due.getTime() - start) / DAY) : day + after;
    card = scheduler.next(card, new Date(start + day * DAY), Rating[grade]).card;
    const want = { stability: card.stability, difficulty: card.difficulty,
      interval: card.scheduled_days, reps: card.reps, lapses: card.lapses, day };
    const got = ours[i]?.steps[k];
    compared += 1;
    const bad = !got || !close(got.stability, want.stability) ||
      !close(got.difficulty, want.difficulty) ||
      ['interval', 'reps', 'lapses', 'day'].some((f) => got[f] !== want[f]);
    if (bad) {
      failures += 1;
      console.log(`${c.name}, review ${k + 1} (${grade}): ours ${JSON.stringify(got)} reference ${JSON.stringify(want)}`);
    }
  });
});
console.log(`${compared - failures} reviews agree, ${failures} differ`);
process.exit(failures === 0 && compared > 0 ? 0 : 1);
