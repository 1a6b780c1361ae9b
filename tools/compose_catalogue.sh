#!/usr/bin/env bash
# Remakes the whole catalogue from the vocabulary in puzzles/words/, the same
# way every time: the puzzles are composed in the order of catalogue_recipe.tsv,
# each one avoiding the answers of those made before it, in a scratch copy that
# replaces puzzles/{easy,normal,hard}/ only when every puzzle came out.
#
#   tools/compose_catalogue.sh [COMPOSER]      (default build/release/tools/crossword_compose)
#   PARTIAL=1 tools/compose_catalogue.sh       keep what came out even if some failed
set -euo pipefail
cd "$(dirname "$0")/.."
compose=${1:-build/release/tools/crossword_compose}
[[ -x $compose ]] || { echo "build the composer first: $compose" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/easy" "$work/normal" "$work/hard"

failed=()
while IFS=$'\t' read -r number options; do
    [[ -z $number || $number == \#* ]] && continue
    # Options are written as on a command line, quotes included.
    if ! eval "\"\$compose\" --number $number --catalogue \"\$work\" --out \"\$work\" $options"; then
        failed+=("$number")
    fi
done < tools/catalogue_recipe.tsv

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
