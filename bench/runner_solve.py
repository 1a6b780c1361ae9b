#!/usr/bin/env python3
"""Every puzzle solved through the scenario runner, against as many empty
starts of it, alternated; prints the medians and their ratio.

    bench/runner_solve.py build/release/crossword [ROUNDS]

Each puzzle's solving script is made from the runner's own dump of the
board: a tap on each open square, then its letter typed.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.environ.get('RUNNER_DATA_ROOT')

PUZZLES = list(range(1001, 1031)) + list(range(2001, 2031)) + list(range(3001, 3031))


def run(game, data, puzzle, script):
    return subprocess.run([game, '--script', '-', '--data-dir', data, '--puzzle', str(puzzle),
                           '--date', '2026-01-01', '--ads', 'off'],
                          input=script, capture_output=True, text=True, check=True).stdout


def solving_script(game, data, puzzle):
    board = json.loads(run(game, data, puzzle, 'frames 1\ndump\n'))['board']
    lines = ['frames 1']
    for i, square in enumerate(board['squares']):
        if not square['locked']:
            lines.append('tap-square %d' % i)
            lines.append('type ' + square['letter'])
    return '\n'.join(lines) + '\ndump\n'


def timed(game, data, jobs):
    start = time.perf_counter()
    for puzzle, script in jobs:
        run(game, data, puzzle, script)
    return time.perf_counter() - start


def main():
    game = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory(dir=ROOT) as data:
        solve = [(p, solving_script(game, data, p)) for p in PUZZLES]
        for p, script in solve[:3] + solve[-3:]:
            with tempfile.TemporaryDirectory(dir=ROOT) as d:
                if not json.loads(run(game, d, p, script).splitlines()[-1])['board']['completed']:
                    sys.exit('puzzle %d is not solved by its script' % p)
        empty = [(p, 'close\n') for p in PUZZLES]
        solved, started = [], []
        for _ in range(rounds):
            with tempfile.TemporaryDirectory(dir=ROOT) as d:
                solved.append(timed(game, d, solve))
            with tempfile.TemporaryDirectory(dir=ROOT) as d:
                started.append(timed(game, d, empty))
    a, b = statistics.median(solved), statistics.median(started)
    print('runner-90-solved %.3f s  90-empty-starts %.3f s  ratio %.2f  load %.2f' %
          (a, b, a / b, os.getloadavg()[0]))


if __name__ == '__main__':
    main()
