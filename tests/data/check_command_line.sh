#!/bin/sh
# Bad command lines of the game: the exit code and a message that says what is wrong and
# what would be right. Each case: expected exit code, expected text, then the arguments.
game="$1"; assets="$2"; data="$3"
fail=0
check() {
  rc_want="$1"; text="$2"; shift 2
  out=$("$game" "$@" 2>&1); rc=$?
  if [ "$rc" -ne "$rc_want" ] || ! printf '%s\n' "$out" | grep -qF -- "$text"; then
    echo "FAIL: $* -> exit $rc (want $rc_want), want text: $text"; echo "$out" | head -5
    fail=1
  fi
}
check 2 "--frames: N must be a whole number of at least 1, not 'abc'" --headless --frames abc
check 2 "--frames: N must be a whole number of at least 1, not '0'" --headless --frames 0
check 2 "--frames: N must be a whole number of at least 1, not '2.5'" --headless --frames 2.5
check 2 "unknown language 'Klingon'; the languages are Afrikaans, Arabic," --language Klingon
check 2 "scene 'Nope' is not in the build; the build's scenes are Loading, Lvl3," \
  --headless --assets "$assets" --data-dir "$data" --scene Nope --frames 1
check 2 "cannot write the log file '$data/missing/x.log': its folder '$data/missing' does not exist" \
  --headless --assets "$assets" --data-dir "$data" --log "$data/missing/x.log" --frames 1
exit $fail
