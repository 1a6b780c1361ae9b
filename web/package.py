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


def cut_font(source, target):
    """The face cut to FONT_UNICODES, as WOFF2, with its positioning of marks."""
    try:
        from fontTools import subset
    except ImportError:
        sys.exit("the web font needs fontTools and brotli (Debian: python3-fonttools python3-brotli)")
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
    s.populate(unicodes=subset.parse_unicodes(FONT_UNICODES))
    s.subset(font)
    subset.save_font(font, str(target), options)


def font_block(fonts):
    """The @font-face rules and the loads the page waits for."""
    faces = []
    for weight, name in fonts:
        faces.append("@font-face { font-family: 'Crossword Sans'; font-weight: %s; "
                     "font-display: block; src: url('%s'); }" % (weight, name))
    loads = ["%s 24px 'Crossword Sans'" % ("bold" if w == "bold" else "normal") for w, _ in fonts]
    return ("<style>\n%s\n</style>\n<script>window.CROSSWORD_FONT_FAMILY = %s; "
            "window.CROSSWORD_FONT_LOADS = %s;</script>" %
            ("\n".join(faces), json.dumps(FONT_FAMILY), json.dumps(loads)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--built", required=True, help="folder with crossword.js and .wasm")
    ap.add_argument("--page", required=True, help="the web/ folder")
    ap.add_argument("--out", required=True)
    ap.add_argument("--data", required=True, help="the packed puzzles and word lists (crossword.data)")
    ap.add_argument("--font", action="append", default=[],
                    help="WEIGHT=FILE of a face to serve (normal or bold); none: the system's")
    a = ap.parse_args()
    built, page, out = Path(a.built), Path(a.page), Path(a.out)
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in ["crossword.js", "crossword.wasm"]:
        shutil.copyfile(built / name, out / name)
    # Fetched after the first frame: the first screen needs none of it.
    shutil.copyfile(a.data, out / "crossword.data")
    shutil.copyfile(page / "manifest.webmanifest", out / "manifest.webmanifest")
    make_icons.main(out)
    fonts = []
    for font_arg in a.font:
        weight, _, path = font_arg.partition("=")
        name = "font-%s.woff2" % weight
        cut_font(path, out / name)
        fonts.append((weight, name))
    html = (page / "index.html").read_text(encoding="utf-8")
    html = html.replace("<!--FONT-->", font_block(fonts) if fonts else "")
    # The progress bar's whole: the wasm's own size, as the page reads it
    # (a compressed transfer has no length of the bytes that arrive).
    html = html.replace("@WASM_BYTES@", str((out / "crossword.wasm").stat().st_size))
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
