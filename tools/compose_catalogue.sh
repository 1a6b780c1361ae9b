#!/usr/bin/env bash
# Remakes the catalogue from tools/catalogue_recipe.tsv. Each recipe line pins
# its puzzle's pool (--pool tools/pools/N.txt), so every puzzle comes out the
# same whatever the rest of the catalogue holds and in whatever order they are
# made. The puzzles are made in a scratch folder that replaces
# puzzles/{easy,normal,hard}/ only when every one came out.
#
#   tools/compose_catalogue.sh [COMPOSER]      (default build/release/tools/crossword_compose)
#   PARTIAL=1 tools/compose_catalogue.sh       keep what came out even if some failed
#   tools/compose_catalogue.sh --check [COMPOSER] [NUMBER...]
#       remakes the puzzles (all by default) in a scratch folder only and
#       compares each with the one in puzzles/, clue texts aside (they come from
#       the word lists, which may be edited after a puzzle is made); exits 1 if
#       any differs or fails
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [[ ${1:-} == --check ]]; then
    check=1
    shift
fi
compose=${1:-build/release/tools/crossword_compose}
shift || true
[[ -x $compose ]] || { echo "build the composer first: $compose" >&2; exit 2; }
wanted=" $* "

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/easy" "$work/normal" "$work/hard"

# A puzzle file without its clue lists.
without_clues() {
    sed '/"\(accross\|down\)_clue_list": \[/,/\]/d' "$1"
}

started=$SECONDS
failed=()
differ=()
same=0
while IFS=$'\t' read -r number options; do
    [[ -z $number || $number == \#* ]] && continue
    [[ $wanted == "  " || $wanted == *" $number "* ]] || continue
    # Options are written as on a command line, quotes included. A line without
    # a pinned pool avoids the puzzles made before it.
    if ! eval "\"\$compose\" --number $number --catalogue \"\$work\" --out \"\$work\" $options" \
        2>"$work/log"; then
        cat "$work/log" >&2
        failed+=("$number")
        continue
    fi
    ((check)) || continue
    ok=1
    for shipped in puzzles/*/"$number".json puzzles/*/"$number".layout.json; do
        [[ -f $shipped ]] || continue
        made=$work/${shipped#puzzles/}
        if [[ ! -f $made ]] || ! cmp -s <(without_clues "$shipped") <(without_clues "$made"); then
            ok=0
        fi
    done
    if ((ok)); then
        ((++same))
    else
        differ+=("$number")
    fi
done < tools/catalogue_recipe.tsv

if ((check)); then
    echo "$same identical, ${#differ[@]} different (${differ[*]:-none}), ${#failed[@]} not composed (${failed[*]:-none}) in $((SECONDS - started)) s"
    ((${#differ[@]} == 0 && ${#failed[@]} == 0))
    exit
fi
if ((${#failed[@]} > 0)); then
    echo "not composed: ${failed[*]}" >&2
    [[ ${PARTIAL:-0} == 1 ]] || exit 1
fi
for level in easy normal hard; do
    mkdir -p "puzzles/$level"
    find "puzzles/$level" -maxdepth 1 -name '*.json' -delete
    cp "$work/$level/"*.json "puzzles/$level/" 2>/dev/null || true
done
((${#failed[@]} == 0))
