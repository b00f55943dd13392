#!/usr/bin/env bash
# Synthesises the game's sound effects and music with sox. Run from anywhere; rewrites the
# files beside this script. Effects are short mono WAVs; music tracks are mono Ogg Vorbis.
set -euo pipefail
cd "$(dirname "$0")"
command -v sox >/dev/null || { echo "make_sounds: sox is needed (scripts/setup installs it)"; exit 1; }
mkdir -p Sounds_UI Sounds Music
fx=(-r 22050 -c 1 -b 16)

# Coins: a bright two-note chime, and a longer rising arpeggio for the big reward.
sox -n "${fx[@]}" Sounds_UI/coins_get_10.wav synth 0.09 sine 1319 synth 0.09 sine 1319 : \
    synth 0.22 sine 1760 fade q 0.005 0.22 0.15 gain -4
sox -n "${fx[@]}" Sounds_UI/coins_get_50.wav \
    synth 0.08 sine 1047 : synth 0.08 sine 1319 : synth 0.08 sine 1568 : \
    synth 0.35 sine 2093 fade q 0.005 0.35 0.25 gain -4
# A wrong code: a low double buzz.
sox -n "${fx[@]}" Sounds_UI/keyboard_wrong.wav synth 0.12 square 140 gain -14 : \
    synth 0.05 sine 0 : synth 0.18 square 110 fade q 0.005 0.18 0.08 gain -14
# Interface clicks and keys.
sox -n "${fx[@]}" Sounds_UI/button_click.wav synth 0.03 sine 900 fade q 0 0.03 0.025 gain -6
sox -n "${fx[@]}" Sounds_UI/keyboard_key.wav synth 0.05 triangle 600 fade q 0 0.05 0.04 gain -8
sox -n "${fx[@]}" Sounds_UI/panel_open.wav synth 0.18 sine 400-900 fade q 0.01 0.18 0.1 gain -10
# World sounds: a solved riddle, a piece snapping into place, a switch, a wooden knock.
sox -n "${fx[@]}" Sounds/level_solved.wav \
    synth 0.12 sine 523 : synth 0.12 sine 659 : synth 0.12 sine 784 : \
    synth 0.5 sine 1047 fade q 0.005 0.5 0.4 gain -6
sox -n "${fx[@]}" Sounds/snap.wav synth 0.06 pinknoise fade q 0 0.06 0.05 lowpass 2500 gain -8
sox -n "${fx[@]}" Sounds/switch.wav synth 0.02 square 1200 fade q 0 0.02 0.015 gain -14
sox -n "${fx[@]}" Sounds/knock.wav synth 0.09 sine 180 fade q 0 0.09 0.08 gain -4

# Music: three calm loops of simple chord pads with a slow tremolo.
pad() {  # pad <out> <seconds-per-chord> <chord>...
    local out=$1 len=$2; shift 2
    local parts=()
    for chord in "$@"; do
        local tones=()
        for f in ${chord//,/ }; do tones+=(sine "$f"); done
        sox -n -r 22050 -c 1 -b 16 "tmp_$chord.wav" synth "$len" "${tones[@]}" \
            tremolo 0.3 30 fade q 0.6 "$len" 0.8 gain -18
        parts+=("tmp_$chord.wav")
    done
    sox "${parts[@]}" -C 2 "$out" reverb 40
    rm -f "${parts[@]}"
}
pad Music/track1.ogg 4 220,277,330 196,247,294 175,220,262 196,247,294 220,277,330 \
    147,185,220
pad Music/track2.ogg 5 262,330,392 220,262,330 175,220,262 196,247,294 262,330,392
pad Music/track3.ogg 3.5 294,370,440 247,294,370 196,247,294 220,277,330 294,370,440 \
    247,311,370 220,277,330
echo "make_sounds: done"
