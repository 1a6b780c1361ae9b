#!/usr/bin/env bash
# The desktop install as a player gets it: `cmake --install` into a scratch
# prefix and the .deb unpacked into a scratch root, each checked by Debian's
# validators and started headless from its menu entry's command.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
id=org.russiancrossword.Crossword
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

check_tree() { # check_tree PREFIX
    local p=$1
    for f in bin/crossword share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
             share/crossword/fonts/DejaVuSans.ttf share/crossword/fonts/DejaVuSans-Bold.ttf; do
        [ -e "$p/$f" ] || fail "missing $p/$f"
    done
    for size in 16 22 24 32 48 64 128 256 512; do
        [ -s "$p/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size} px icon"
    done
    desktop-file-validate "$p/share/applications/$id.desktop"
    appstreamcli validate --no-net --pedantic "$p/share/metainfo/$id.metainfo.xml" >/dev/null ||
        appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml"
}

# The menu entry's command, as a launcher runs it: its program from PREFIX/bin.
start_from_menu() { # start_from_menu PREFIX HOME_DIR
    local p=$1 home=$2 exec
    exec=$(sed -n 's/^Exec=//p' "$p/share/applications/$id.desktop")
    [ "$exec" = crossword ] || fail "Exec is '$exec'"
    mkdir -p "$home"
    env -u CROSSWORD_MAX_FRAMES SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy CROSSWORD_MAX_FRAMES=3 \
        XDG_DATA_HOME="$home" PATH="$p/bin:/usr/bin:/bin" "$exec"
    # The saves go to the per-user data folder.
    [ -s "$home/crossword/coins.save" ] || fail "no coins.save in $home/crossword"
}

# 1. cmake --install
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix"
start_from_menu "$prefix" "$scratch/home1"

# The installed game takes its faces from its own prefix: with a file there
# that is no face, it names that path when it opens a face for a screenshot.
: >"$scratch/not-a-face.ttf"
ln -sfn "$scratch/not-a-face.ttf" "$prefix/share/crossword/fonts/DejaVuSans.ttf"
printf 'frames 1\nscreenshot %s\n' "$scratch/shot.png" >"$scratch/shot.txt"
"$prefix/bin/crossword" --script "$scratch/shot.txt" --data-dir "$scratch/d" 2>"$scratch/err" ||
    true
grep -q "$prefix/share/crossword/fonts/DejaVuSans.ttf" "$scratch/err" ||
    fail "the installed game did not look for its face in its prefix: $(cat "$scratch/err")"

# 2. the .deb, unpacked into a scratch root
(cd "$build" && cpack -G DEB -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/pkg/*.deb)
info=$(dpkg-deb --info "$deb")
grep -q 'Depends:.*fonts-dejavu-core' <<<"$info" || fail "no Depends on the faces"
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr"
start_from_menu "$scratch/root/usr" "$scratch/home2"
echo "1 passed, 0 failed"
