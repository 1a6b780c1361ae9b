#!/usr/bin/env python3
"""Check the vocabulary lists before they go to the grid composer.

Exits non-zero on any failure, so it can guard a commit.
Needs Debian's hunspell-ru dictionary; uses the `hunspell` command when
present and always reads the .dic to make sure an answer is a lemma.
"""
import os
import re
import gzip
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DIC = "/usr/share/hunspell/ru_RU.dic"
MUELLER = "/usr/share/dictd/mueller7"
ALPHABET = set("йцукенгшщзхфывапролджэъячсмитьбю")
LEVELS = ("easy", "normal", "hard")
SIZES = {"5x5", "7x7", "7x8", "8x8", "9x9", "10x10", "11x11", "12x12", "13x13"}
BROAD_THEME = "Everyday words"
ADVERB_HEADS = {"often", "soon", "late", "early", "far", "near", "straight", "well",
                "badly", "fast", "hard", "again", "together", "aloud", "very", "almost"}
MAX_CLUE = 48
# Rough number of answers one puzzle of each size holds; a theme should offer
# about twice what its puzzles use, or the composer runs out of fitting words.
WORDS_PER_GRID = {"5x5": 6, "7x7": 9, "7x8": 12, "8x8": 18, "9x9": 12, "10x10": 14,
                  "11x11": 15, "12x12": 17, "13x13": 19}
POOL_FACTOR = 2  # wider than this wraps badly on a phone


def read_tsv(path, header):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    errors = []
    if not lines or lines[0].split("\t") != header:
        errors.append(f"{os.path.basename(path)}: header must be {header}")
        return [], errors
    rows = []
    for n, line in enumerate(lines[1:], start=2):
        cols = line.split("\t")
        if len(cols) != len(header) or any(c != c.strip() or not c for c in cols):
            errors.append(f"{os.path.basename(path)}:{n}: malformed row {line!r}")
            continue
        rows.append((n, cols))
    return rows, errors


def load_lemmas():
    lemmas = set()
    with open(DIC, encoding="utf-8") as f:
        next(f)  # word count
        for line in f:
            stem = line.split("/", 1)[0].strip()
            if stem:
                lemmas.add(stem.replace("ё", "е"))
    return lemmas


def is_adverb(answer, clue, lemmas):
    """Adverbs in -о have no entry of their own in hunspell: the dictionary
    derives them from the adjective (быстро from быстрый). Accept one when its
    adjective is a lemma and the clue reads as an adverb, so that a stray
    neuter form (красно for "red") is still caught."""
    head = re.split(r"[ ;,(]", clue, 1)[0]
    if not answer.endswith("о") or not (head.endswith("ly") or head in ADVERB_HEADS
                                         or clue.startswith(("with ", "to the ", "at ", "for "))):
        return False
    stem = answer[:-1]
    return any(stem + end in lemmas for end in ("ый", "ий", "ой"))


def hunspell_rejects(words):
    if not shutil.which("hunspell"):
        return set()
    env = dict(os.environ, LC_ALL="C.UTF-8")
    out = subprocess.run(["hunspell", "-d", "ru_RU", "-l"], input="\n".join(words),
                         capture_output=True, text=True, env=env, check=True).stdout
    return set(out.split())


def clue_problems(answer, clue):
    problems = []
    if len(clue) > MAX_CLUE:
        problems.append(f"clue longer than {MAX_CLUE} characters")
    if re.search("[а-яё]", clue.lower()):
        problems.append("clue contains Cyrillic")
    return problems


def pool_problems(grids, pools):
    """A theme's puzzles draw on one pool, and a small grid can use only the
    short words. So for every grid width w of a theme, the words no longer
    than w must cover twice what the theme's puzzles of width <= w need; and
    no word may be too long for all of its grids."""
    problems = []
    for key, sizes in sorted(grids.items()):
        words = pools.get(key, [])
        widths = sorted((max(int(n) for n in size.split("x")), size) for size in sizes)
        for w, _ in widths:
            need = POOL_FACTOR * sum(WORDS_PER_GRID[size] for v, size in widths if v <= w)
            fitting = sum(1 for word in words if len(word) <= w)
            if fitting < need:
                problems.append(f"{key[0]} theme {key[1]!r}: {fitting} words fit "
                                f"{w}-wide grids, want {need}")
        for word in words:
            if len(word) > widths[-1][0]:
                problems.append(f"{key[0]} theme {key[1]!r}: {word} is longer than any of its grids")
    return problems


def b64_number(text):
    digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    n = 0
    for ch in text:
        n = n * 64 + digits.index(ch)
    return n


def clue_headwords(clue):
    """The English words a learner would look up: each gloss of the clue
    without its note in brackets or a leading 'to'/'a'/'the'."""
    heads = []
    for part in clue.split(";"):
        part = re.sub(r"\(.*?\)", "", part).strip().lower()
        part = re.sub(r"^(to|a|an|the) ", "", part)
        part = re.sub(r"^be ", "", part)
        if part:
            heads += [part, part.split()[0]]
            if part.endswith("s"):
                heads.append(part[:-1])
    return heads


def unconfirmed_glosses(rows):
    """Answers that the English-Russian dictionary does not list under any
    headword of their clue. Only a report: many good glosses are phrased
    differently from the dictionary, but a long list here points at clues
    to rewrite."""
    index = {}
    with open(MUELLER + ".index", encoding="utf-8") as f:
        for line in f:
            word, off, size = line.rstrip("\n").split("\t")
            entry = (b64_number(off), b64_number(size))
            # The 1961 dictionary hyphenates many compounds (alarm-clock).
            word = word.lower()
            for key in {word, word.replace("-", " "), word.replace("-", "")}:
                index.setdefault(key, []).append(entry)
                index.setdefault(key.replace(" ", ""), []).append(entry)
    with gzip.open(MUELLER + ".dict.dz") as f:
        data = f.read()
    missing = []
    for lvl, answer, clue in rows:
        found = False
        for head in clue_headwords(clue) + [h.replace(" ", "") for h in clue_headwords(clue)]:
            for off, size in index.get(head, []):
                text = data[off:off + size].decode("utf-8", "replace").lower().replace("ё", "е")
                if re.search(r"(?<![а-я])" + answer + r"(?![а-я])", text):
                    found = True
        if not found:
            missing.append((lvl, answer, clue))
    return missing


def main():
    errors = []
    theme_rows, errs = read_tsv(os.path.join(HERE, "themes.tsv"), ["puzzle", "theme", "size"])
    errors += errs
    themes = {lvl: {BROAD_THEME} for lvl in LEVELS}
    grids = {}  # (level, theme) -> sizes of its puzzles
    puzzles = set()
    for n, (puzzle, theme, size) in theme_rows:
        if not re.fullmatch(r"[123]0(0[1-9]|[12][0-9]|30)", puzzle):
            errors.append(f"themes.tsv:{n}: bad puzzle number {puzzle}")
            continue
        if puzzle in puzzles:
            errors.append(f"themes.tsv:{n}: puzzle {puzzle} listed twice")
        puzzles.add(puzzle)
        if size not in SIZES:
            errors.append(f"themes.tsv:{n}: bad size {size}")
        themes[LEVELS[int(puzzle[0]) - 1]].add(theme)
        grids.setdefault((LEVELS[int(puzzle[0]) - 1], theme), []).append(size)
    if len(puzzles) != 90:
        errors.append(f"themes.tsv: {len(puzzles)} puzzles, expected 90")

    lemmas = load_lemmas()
    seen = {}
    answers = []
    pools = {}  # (level, theme) -> answers
    glossed = []
    for lvl in LEVELS:
        path = os.path.join(HERE, f"{lvl}.tsv")
        rows, errs = read_tsv(path, ["answer", "clue", "level", "theme"])
        errors += errs
        for n, (answer, clue, level, theme) in rows:
            where = f"{lvl}.tsv:{n}: {answer}"
            if not set(answer) <= ALPHABET:
                errors.append(f"{where}: letters outside the 32-key keyboard")
            if not 2 <= len(answer) <= 12:
                errors.append(f"{where}: length {len(answer)} outside 2..12")
            if level != lvl:
                errors.append(f"{where}: level {level} in {lvl}.tsv")
            if theme not in themes[lvl]:
                errors.append(f"{where}: theme {theme!r} has no {lvl} puzzle")
            if answer in seen:
                errors.append(f"{where}: already used at {seen[answer]}")
            seen.setdefault(answer, where)
            if answer not in lemmas and not is_adverb(answer, clue, lemmas):
                errors.append(f"{where}: not a dictionary lemma")
            for p in clue_problems(answer, clue):
                errors.append(f"{where}: {p}")
            answers.append(answer)
            glossed.append((lvl, answer, clue))
            pools.setdefault((lvl, theme), []).append(answer)
    errors += pool_problems(grids, pools)
    for word in sorted(hunspell_rejects(answers)):
        errors.append(f"hunspell rejects {word}")

    if "--glosses" in sys.argv[1:]:
        missing = unconfirmed_glosses(glossed)
        for lvl, answer, clue in missing:
            print(f"gloss not in the dictionary: {lvl} {answer}\t{clue}")
        print(f"{len(glossed) - len(missing)} of {len(glossed)} glosses confirmed")
    for e in errors:
        print(e)
    print(f"{len(answers)} answers, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
