#!/bin/sh
# The window without a usable display: the game's own message, and no raw complaints of
# the libraries under SDL (display client, sound library) before or around it. Every
# other line on stderr is one of the game's log lines ("[info] ...").
game="$1"; data="$2"
fail=0
# Case: expected exit code, then the environment changes for `env`.
check() {
  rc_want="$1"; shift
  out=$(env "$@" "$game" --frames 2 --data-dir "$data" 2>&1); rc=$?
  stray=$(printf '%s\n' "$out" | grep -v '^\[' | grep -v '^puzzlewright: no display available' \
          | grep -v '^Run without a window:' | grep -v '^or draw off screen:')
  if [ "$rc" -ne "$rc_want" ] || [ -n "$stray" ] ||
     { [ "$rc_want" -eq 1 ] && ! printf '%s\n' "$out" | grep -q '^puzzlewright: no display available'; }; then
    echo "FAIL: env $* -> exit $rc (want $rc_want)"; echo "$out"
    fail=1
  fi
}
check 1 -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
check 1 -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=wayland
check 1 -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY=:97
check 1 -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=nonesuch
# Off screen on request: the window runs; a missing sound card is one warning.
check 0 -u DISPLAY -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen
exit $fail
