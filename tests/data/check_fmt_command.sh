#!/bin/sh
# `puzzlewright fmt` on files: an unformatted file is rewritten, a malformed one is left
# byte for byte as it was (exit 1, naming file, line and column), and --check writes nothing.
game="$1"; dir="$2"
rm -rf "$dir" && mkdir -p "$dir" || exit 1
printf '{"name": "A", "position": [\n 1,\n 2,\n 3\n]}' > "$dir/loose.json"
printf '{"name": "B", "position": [1, 2\n' > "$dir/broken.json"
cp "$dir/loose.json" "$dir/loose.orig"
cp "$dir/broken.json" "$dir/broken.orig"

out=$("$game" fmt --check "$dir/loose.json" 2>&1); rc=$?
[ "$rc" -eq 1 ] || { echo "--check: expected exit 1, got $rc"; exit 1; }
cmp -s "$dir/loose.json" "$dir/loose.orig" || { echo "--check changed the file"; exit 1; }
printf '%s\n' "$out" | grep -qF "$dir/loose.json: not formatted" || { echo "$out"; exit 1; }

out=$("$game" fmt "$dir/broken.json" "$dir/loose.json" 2>&1); rc=$?
[ "$rc" -eq 1 ] || { echo "expected exit 1 for the malformed file, got $rc"; exit 1; }
cmp -s "$dir/broken.json" "$dir/broken.orig" || { echo "the malformed file was changed"; exit 1; }
printf '%s\n' "$out" | grep -qF "$dir/broken.json: malformed JSON:" || { echo "$out"; exit 1; }
printf '%s\n' "$out" | grep -qF "at line 2, column 1" || { echo "$out"; exit 1; }
# The good file after it was still formatted, and nothing was left beside it.
[ "$(cat "$dir/loose.json")" = '{"name": "A", "position": [1, 2, 3]}' ] || { cat "$dir/loose.json"; exit 1; }
[ "$(ls "$dir" | wc -l)" -eq 4 ] || { ls "$dir"; exit 1; }
"$game" fmt --check "$dir/loose.json" || { echo "a formatted file fails --check"; exit 1; }
exit 0
