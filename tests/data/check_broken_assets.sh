#!/bin/sh
# `puzzlewright check` on deliberately broken data: exit 1 and one line per fault, each
# naming its file and JSON path, with control bytes from the data escaped. The sound "Hinge"
# between the two "Lid"s is no fault.
game="$1"; assets="$2"
out=$("$game" check --assets "$assets" 2>&1); rc=$?
[ "$rc" -eq 1 ] || { echo "expected exit 1, got $rc"; echo "$out"; exit 1; }
for line in \
  "scenes/Bad1.json: /objects/0/components/0/hintPrise: unknown field 'hintPrise' on Globals" \
  "scenes/Bad1.json: /objects/1/components/0/OnInvoke/0/call: unknown operation 'Explode' on Globals" \
  "scenes/Bad1.json: /objects/1/components/0/OnInvoke/1/target: reference 'Nowhere/Thing' resolves to nothing" \
  "scenes/Bad1.json: /objects/1/components/0/OnInvoke/2/target: reference 'Bell\\u0007/\\u001b[2J' resolves to nothing" \
  "templates/Broken.json: /objects/0/components/0/OnInvoke/0/target: reference 'Root/Missing' resolves to nothing" \
  "scenes/Intro.json: /name: level scene 'Intro' carries no level id after its first three characters (the game would log level id -1 and show no goal)" \
  "scenes/Intro.json: /objects: no main camera (an active object tagged \"MainCamera\" with an enabled Camera): nothing in the scene would be seen or touched" \
  "scenes/Intro.json: /objects/2/name: 'Cube' is also the name of its sibling /objects/1: a reference path to either finds only the first" \
  "scenes/Intro.json: /objects/3/children/2/name: 'Lid' is also the name of its sibling /objects/3/children/0: a reference path to either finds only the first" \
  "scenes/Lvl9.json: /objects: the scene has no objects" \
  "scenes/Bad2.json: /: level Bad2 is not proven: no data check proved it solvable and there is no solve replay $(dirname "$assets")/replays/Bad2.solve.json" \
  "scenes/Bad2.json: /: level Bad2 never completes: no scene event calls LevelManagerEvents.ExecuteOnLevelCompleted"
do
  printf '%s\n' "$out" | grep -qxF "$line" || { echo "missing: $line"; echo "$out"; exit 1; }
done
if printf '%s\n' "$out" | grep -q "Hinge\|Lvl9.json: /objects: no main camera"; then
  echo "reported more than the faults"; echo "$out"; exit 1
fi

# With its solve replay found through --replays, the level is proven but still never completes.
out=$("$game" check --assets "$assets" --replays "$(dirname "$assets")/broken_replays" 2>&1)
printf '%s\n' "$out" | grep -q "level Bad2 is not proven" && { echo "the replay was not found"; echo "$out"; exit 1; }
printf '%s\n' "$out" | grep -q "level Bad2 never completes" || { echo "missing: never completes"; echo "$out"; exit 1; }
exit 0
