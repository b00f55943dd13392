#!/bin/sh
# `puzzlewright check` on deliberately broken data: exit 1 and one line per fault, each
# naming its file and JSON path, with control bytes from the data escaped.
game="$1"; assets="$2"
out=$("$game" check --assets "$assets" 2>&1); rc=$?
[ "$rc" -eq 1 ] || { echo "expected exit 1, got $rc"; echo "$out"; exit 1; }
for line in \
  "scenes/Bad1.json: /objects/0/components/0/hintPrise: unknown field 'hintPrise' on Globals" \
  "scenes/Bad1.json: /objects/1/components/0/OnInvoke/0/call: unknown operation 'Explode' on Globals" \
  "scenes/Bad1.json: /objects/1/components/0/OnInvoke/1/target: reference 'Nowhere/Thing' resolves to nothing" \
  "scenes/Bad1.json: /objects/1/components/0/OnInvoke/2/target: reference 'Bell\\u0007/\\u001b[2J' resolves to nothing" \
  "templates/Broken.json: /objects/0/components/0/OnInvoke/0/target: reference 'Root/Missing' resolves to nothing"
do
  printf '%s\n' "$out" | grep -qxF "$line" || { echo "missing: $line"; echo "$out"; exit 1; }
done
