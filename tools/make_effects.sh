#!/usr/bin/env bash
# Makes the four sound effects with sox into OUT.
# Usage: make_effects.sh OUT
set -euo pipefail
out="$1"
mkdir -p "$out"
fmt=(-r 22050 -c 1 -b 16)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# suono1: a soft bell while the tables' results are written.
sox -n "${fmt[@]}" "$out/suono1.wav" synth 0.35 sine 1318 sine 1760 fade 0 0.35 0.3 vol 0.4
# suono2: the swish of a trick gathered.
sox -n "${fmt[@]}" "$out/suono2.wav" synth 0.22 pinknoise vol 0.5 bandpass 2500 1.5q fade q 0.05 0.22 0.15 norm -6
# suono3: the snap of a card put down.
sox -n "${fmt[@]}" "$out/suono3.wav" synth 0.05 whitenoise vol 0.5 highpass 1500 fade 0 0.05 0.04 norm -4
# suono4: two rising notes once the score is written.
sox -n "${fmt[@]}" "$tmp/a.wav" synth 0.14 sine 784 fade 0 0.14 0.04 vol 0.5
sox -n "${fmt[@]}" "$tmp/b.wav" synth 0.3 sine 1046 fade 0 0.3 0.2 vol 0.5
sox "$tmp/a.wav" "$tmp/b.wav" "$out/suono4.wav"
