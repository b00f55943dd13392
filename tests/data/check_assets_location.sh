#!/bin/sh
# Without --assets the game finds its assets from wherever it is started, and its first
# log line says which folder it took: an install's share/puzzlewright/assets, else the
# source tree of its build, else ./assets. Run with: game, source assets, tiny assets.
# The copies of the game live outside the build tree, as an install would.
game="$1"; source_assets="$2"; tiny="$3"
work=$(mktemp -d) || exit 1
mkdir -p "$work/elsewhere" "$work/prefix/bin" "$work/prefix/share/puzzlewright" "$work/here"
copy="$work/prefix/bin/puzzlewright"
ln "$game" "$copy" 2>/dev/null || cp "$game" "$copy"
cp -r "$tiny" "$work/prefix/share/puzzlewright/assets"
cp -r "$tiny" "$work/here/assets"
fail=0
# Case: folder to start in, executable, expected exit code, expected first line; extra args.
check() {
  dir="$1"; exe="$2"; rc_want="$3"; first_want="$4"; shift 4
  out=$(cd "$dir" && "$exe" --headless --frames 2 --data-dir "$work/data" "$@" 2>&1); rc=$?
  first=$(printf '%s\n' "$out" | head -n 1)
  if [ "$rc" -ne "$rc_want" ] || [ "$first" != "$first_want" ]; then
    echo "FAIL: in $dir, $exe $* -> exit $rc (want $rc_want)"
    echo "  first line: $first"; echo "  wanted:     $first_want"
    fail=1
  fi
}
check "$work/elsewhere" "$game" 0 "[info] Assets: $source_assets (the source tree of this build)"
check "$work/elsewhere" "$copy" 0 \
  "[info] Assets: $work/prefix/share/puzzlewright/assets (installed beside the executable)"
check "$work/elsewhere" "$copy" 0 "[info] Assets: $tiny (given with --assets)" --assets "$tiny"
# The same copy with no install tree beside it.
rm -rf "$work/prefix/share"
check "$work/here" "$copy" 0 "[info] Assets: $work/here/assets (in the current folder)"
check "$work/elsewhere" "$copy" 2 \
  "puzzlewright: no assets folder found (looked for build.json in $work/prefix/share/puzzlewright/assets, $work/elsewhere/assets); name one with --assets DIR"
out=$(cd "$work/elsewhere" && "$game" check 2>&1) || { echo "FAIL: check from elsewhere"; echo "$out"; fail=1; }
rm -rf "$work"
exit $fail
