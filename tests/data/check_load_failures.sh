#!/bin/sh
# A headless run of a scene that cannot be loaded exits 3 and prints why; a sound scene
# of the same build runs on. Each case: scene, expected exit code, expected line.
game="$1"; assets="$2"; data="$3"
fail=0
check() {
  scene="$1"; rc_want="$2"; line="$3"
  out=$("$game" --headless --assets "$assets" --data-dir "$data" --scene "$scene" --frames 3 2>&1)
  rc=$?
  if [ "$rc" -ne "$rc_want" ] || { [ -n "$line" ] && ! printf '%s\n' "$out" | grep -qxF -- "$line"; }; then
    echo "FAIL: $scene -> exit $rc (want $rc_want), want line: $line"; echo "$out"
    fail=1
  fi
}
check Fine1 0 ""
check Json2 3 "scenes/Json2.json: /: malformed JSON: Missing a comma or '}' after an object member. at line 2, column 61"
check Type3 3 "scenes/Type3.json: /objects/1/components/0/type: unknown component type 'Teleporter'"
check Ref4 3 "scenes/Ref4.json: /objects/1/components/0/OnInvoke/0/target: reference 'Nowhere' resolves to nothing"
check Ref4 3 "puzzlewright: Scene 'Ref4' could not be loaded:"
exit $fail
