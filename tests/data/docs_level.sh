#!/bin/sh
# The complete level of docs/levels.md, written from the page alone into a copy of the
# shipped assets: it must load and pass check (proven by its replay, wired to the level
# completion), its solve replay must solve it and its wrong replay must not.
game="$1"; source="$2"; work="$3"
rm -rf "$work" && mkdir -p "$work/replays" || exit 1
cp -r "$source/assets" "$work/assets" && cp "$source"/replays/*.json "$work/replays/" || exit 1
# Every block after a "<!-- file: PATH -->" line becomes that file.
awk -v dir="$work" '
  /^<!-- file: .* -->$/ { file = dir "/" $3; next }
  file != "" && /^```/ { if (open) { open = 0; file = "" } else open = 1; next }
  open { print > file }
' "$source/docs/levels.md"
for f in assets/scenes/Doc99.json assets/materials/Doc_Gold.json replays/Doc99.solve.json \
         replays/Doc99.wrong.json; do
  [ -s "$work/$f" ] || { echo "docs/levels.md gives no $f"; exit 1; }
done
sed -i 's/"End100000"/"Doc99", "End100000"/' "$work/assets/build.json"

out=$("$game" check --assets "$work/assets" 2>&1) || { echo "check failed:"; echo "$out"; exit 1; }
if printf '%s\n' "$out" | grep -q "Doc99"; then echo "check reported the level:"; echo "$out"; exit 1; fi

run() {
  "$game" --headless --assets "$work/assets" --data-dir "$work/data-$1" --seed 1 \
          --replay "$work/replays/Doc99.$1.json" --expect-solved
}
out=$(run solve 2>&1) || { echo "the solve replay did not solve the level:"; echo "$out"; exit 1; }
out=$(run wrong 2>&1) && { echo "the wrong replay solved the level:"; echo "$out"; exit 1; }
exit 0
