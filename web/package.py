"""Writes the page into its folder: the built .js and .wasm, index.html,
the manifest, the icons, the font (when one is served) and the service
worker, versioned by a digest of everything else so that each build has a
cache of its own."""
import argparse
import hashlib
import json
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import make_icons  # noqa: E402

FONT_FAMILY = "'Crossword Sans', sans-serif"
# What the game writes: Latin with its accents, Cyrillic, the stress mark
# U+0301 (and the grave beside it), punctuation, the arrows of its clue bar
# and the few symbols of its buttons. A character outside is still drawn,
# in the browser's own face.
FONT_UNICODES = ("U+0020-007E,U+00A0-00FF,U+0300-0301,U+0400-045F,U+2010-2027,U+2030-203A,"
                 "U+2190-2193,U+2212,U+2022,U+232B,U+25B6,U+2630,U+2713")
# What Home writes (in English, with its popups: the menu's sign, the video
# reward's dot, a solved puzzle's tick, the current one's arrow, the signs of
# a large sum of coins, and the two letters the face's height is measured
# by), in a face of its own that comes before the first frame; the rest of
# each face (Cyrillic, the accents and the other signs) comes when a screen
# past Home is opened, as the browser takes a face cut by unicode-range.
FIRST_UNICODES = "U+0020-007E,U+00B2-00B3,U+00B7,U+00B9,U+00D7,U+0401,U+0439,U+2630,U+25B6,U+2713"


def codepoints(ranges):
    from fontTools import subset
    return set(subset.parse_unicodes(ranges))


def unicode_range(points):
    """CSS unicode-range of a set of code points, as runs."""
    runs = []
    for p in sorted(points):
        if runs and runs[-1][1] == p - 1:
            runs[-1][1] = p
        else:
            runs.append([p, p])
    return ",".join("U+%04X" % a if a == b else "U+%04X-%04X" % (a, b) for a, b in runs)


def cut_font(source, target, points):
    """The face cut to the code points, as WOFF2, with its positioning of marks."""
    from fontTools import subset
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    # The face's hinting instructions are nearly half its bytes, and a canvas
    # on a phone's screen draws without them.
    options.hinting = False
    font = subset.load_font(str(source), options)
    s = subset.Subsetter(options)
    s.populate(unicodes=sorted(points))
    s.subset(font)
    subset.save_font(font, str(target), options)


def font_block(fonts, first, rest):
    """The @font-face rules, the loads the page waits for before the first
    frame (the first screen's faces: a load without a text asks for the
    face of the space) and those it makes when a screen past Home needs
    them, by a letter of theirs."""
    faces = []
    for weight, name, rest_name in fonts:
        for file, points in [(name, first), (rest_name, rest)]:
            faces.append("@font-face { font-family: 'Crossword Sans'; font-weight: %s; "
                         "font-display: block; src: url('%s'); unicode-range: %s; }" %
                         (weight, file, unicode_range(points)))
    loads = ["%s 24px 'Crossword Sans'" % w for w, _, _ in fonts]
    later = [["%s 24px 'Crossword Sans'" % w, chr(min(rest))] for w, _, _ in fonts]
    return ("<style>\n%s\n</style>\n<script>window.CROSSWORD_FONT_FAMILY = %s; "
            "window.CROSSWORD_FONT_LOADS = %s; window.CROSSWORD_FONT_LATER = %s;</script>" %
            ("\n".join(faces), json.dumps(FONT_FAMILY), json.dumps(loads), json.dumps(later)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--built", required=True, help="folder with crossword.js and .wasm")
    ap.add_argument("--page", required=True, help="the web/ folder")
    ap.add_argument("--out", required=True)
    ap.add_argument("--data", required=True, help="the packed puzzles and word lists (crossword.data)")
    ap.add_argument("--puzzles", help="the folder of each puzzle packed alone (NUMBER.data); "
                    "by default the one beside --data")
    ap.add_argument("--font", action="append", default=[],
                    help="WEIGHT=FILE of a face to serve (normal or bold); none: the system's")
    a = ap.parse_args()
    built, page, out = Path(a.built), Path(a.page), Path(a.out)
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in ["crossword.js", "crossword.wasm"]:
        shutil.copyfile(built / name, out / name)
    # The code the first screen does not run, when the wasm is split.
    deferred = built / "crossword.deferred.wasm"
    if deferred.exists():
        shutil.copyfile(deferred, out / deferred.name)
    # Fetched when a screen first needs it: the whole for the word book and
    # practice (and the offline copy), each puzzle alone as it is opened.
    # The puzzles' folder is not in the offline copy, which has the whole.
    shutil.copyfile(a.data, out / "crossword.data")
    shutil.copytree(a.puzzles or Path(a.data).parent / "puzzles", out / "puzzles")
    shutil.copyfile(page / "manifest.webmanifest", out / "manifest.webmanifest")
    make_icons.main(out)
    fonts = []
    if a.font:
        try:
            from fontTools import subset  # noqa: F401
        except ImportError:
            sys.exit("the web font needs fontTools and brotli (Debian: python3-fonttools python3-brotli)")
        first = codepoints(FIRST_UNICODES)
        rest = codepoints(FONT_UNICODES) - first
    for font_arg in a.font:
        weight, _, path = font_arg.partition("=")
        name, rest_name = "font-%s.woff2" % weight, "font-%s-rest.woff2" % weight
        cut_font(path, out / name, first)
        cut_font(path, out / rest_name, rest)
        fonts.append((weight, name, rest_name))
    html = (page / "index.html").read_text(encoding="utf-8")
    html = html.replace("<!--FONT-->", font_block(fonts, first, rest) if fonts else "")
    # The progress bar's whole: the wasm's own size, as the page reads it
    # (a compressed transfer has no length of the bytes that arrive).
    html = html.replace("@WASM_BYTES@", str((out / "crossword.wasm").stat().st_size))
    html = html.replace("@DEFERRED@", deferred.name if deferred.exists() else "")
    (out / "index.html").write_text(html, encoding="utf-8")

    # The page itself is cached under "./", which every visit asks for.
    files = sorted(p.name for p in out.iterdir() if p.is_file() and p.name != "index.html")
    digest = hashlib.sha256()
    for name in files + ["index.html"]:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    version = digest.hexdigest()[:16]
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version).replace("@FILES@",
                                                          json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker, encoding="utf-8")
    (out / "version.txt").write_text(version + "\n")


if __name__ == "__main__":
    main()
