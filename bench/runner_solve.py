#!/usr/bin/env python3
"""Every puzzle solved through the scenario runner, against as many empty
starts of it, alternated puzzle by puzzle; prints the medians, their ratio and
the load average, then the instructions of one solved puzzle and of one
empty start (callgrind).

    bench/runner_solve.py build/release/crossword [--rounds N] [--no-callgrind]

Each puzzle's solving script is made from the runner's own dump of the
board: a tap on each open square, then its letter typed, then a dump. An
empty start is `close` at once. Within a round each puzzle is solved and
then started empty, one after the other, so that the machine's load falls on
both sides alike; the ratio is the median of the rounds' ratios. Three
comparisons, each of its own rounds:

- `fresh`: every run in a data folder of its own, in memory (tmpfs, where a
  save's fsync costs nothing): what the runner itself costs a puzzle.
- `one-folder`: a round's 90 puzzles solved one after another in one folder,
  as a player would solve them, so that the memory of words grows to about
  1,100 words that each start reads, each grade writes and the dump lists.
- `disk`: as `fresh`, in the system's temporary folder, where every save
  waits for its fsync.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

PUZZLES = list(range(1001, 1031)) + list(range(2001, 2031)) + list(range(3001, 3031))
ARGS = ['--date', '2026-01-01', '--ads', 'off', '--how-to', 'off']


def run(game, data, puzzle, script):
    return subprocess.run([game, '--script', '-', '--data-dir', data, '--puzzle', str(puzzle)] + ARGS,
                          input=script, capture_output=True, text=True, check=True).stdout


def solving_script(game, data, puzzle):
    board = json.loads(run(game, data, puzzle, 'frames 1\ndump\n'))['board']
    lines = ['frames 1']
    for i, square in enumerate(board['squares']):
        if not square['locked']:
            lines.append('tap-square %d' % i)
            lines.append('type ' + square['letter'])
    return '\n'.join(lines) + '\ndump\n'


def timed_pair(game, root, solve, empty, one_folder):
    """One round: each puzzle solved, then started empty, so that a change of
    the machine's load falls on both sides alike; the two sums in seconds."""
    with tempfile.TemporaryDirectory(dir=root) as top:
        sums = [0.0, 0.0]
        for n, jobs in enumerate(zip(solve, empty)):
            for side, (puzzle, script) in enumerate(jobs):
                name = 'solved' if side == 0 else 'empty'
                data = os.path.join(top, name if one_folder else '%s-%d' % (name, n))
                start = time.perf_counter()
                run(game, data, puzzle, script)
                sums[side] += time.perf_counter() - start
        return sums


def check_solved(game, solve):
    with tempfile.TemporaryDirectory() as data:
        for puzzle, script in solve:
            if not json.loads(run(game, data, puzzle, script).splitlines()[-1])['board']['completed']:
                sys.exit('puzzle %d is not solved by its script' % puzzle)


def compare(name, game, root, one_folder, solve, empty, rounds):
    solved, started, ratios = [], [], []
    for _ in range(rounds):
        a, b = timed_pair(game, root, solve, empty, one_folder)
        solved.append(a)
        started.append(b)
        ratios.append(a / b)
    a, b = statistics.median(solved), statistics.median(started)
    where = root or tempfile.gettempdir()
    print('%-10s runner-90-solved %.3f s  90-empty-starts %.3f s  ratio %.2f  load %s  (%s)' %
          (name, a, b, statistics.median(ratios), ' '.join('%.2f' % x for x in os.getloadavg()),
           where), flush=True)


def instructions(game, puzzle, script):
    with tempfile.TemporaryDirectory() as data, tempfile.NamedTemporaryFile('w+') as out:
        subprocess.run(['valgrind', '--tool=callgrind', '--callgrind-out-file=' + out.name, game,
                        '--script', '-', '--data-dir', data, '--puzzle', str(puzzle)] + ARGS,
                       input=script, capture_output=True, text=True, check=True)
        for line in open(out.name):
            if line.startswith('summary:') or line.startswith('totals:'):
                return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('game')
    parser.add_argument('--rounds', type=int, default=5)
    parser.add_argument('--no-callgrind', action='store_true')
    opts = parser.parse_args()
    game = opts.game
    with tempfile.TemporaryDirectory() as data:
        solve = [(p, solving_script(game, data, p)) for p in PUZZLES]
    check_solved(game, solve[:3] + solve[-3:])
    empty = [(p, 'close\n') for p in PUZZLES]
    memory = '/dev/shm' if os.path.isdir('/dev/shm') else None
    compare('fresh', game, memory, False, solve, empty, opts.rounds)
    compare('one-folder', game, memory, True, solve, empty, opts.rounds)
    compare('disk', game, None, False, solve, empty, opts.rounds)
    if not opts.no_callgrind:
        script = dict(solve)[1026]
        a, b = instructions(game, 1026, script), instructions(game, 1026, 'close\n')
        print('instructions 1026-solved %d  empty-start %d  ratio %.2f' % (a, b, a / b))


if __name__ == '__main__':
    main()
