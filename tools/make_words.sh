#!/usr/bin/env bash
# Speaks every word of the table with espeak-ng into OUT/e, OUT/f and OUT/i.
# Usage: make_words.sh TABLE OUT
set -euo pipefail
table="$1"
out="$2"
mkdir -p "$out/e" "$out/f" "$out/i"
# One job line per recording: voice, file, text.
jobs=$(mktemp)
trap 'rm -f "$jobs"' EXIT
# awk keeps empty cells: a tab is not collapsed as by read.
awk -F '\t' -v out="$out" '
  /^#/ || $1 == "" { next }
  $2 != "" { printf "en\t%s/e/%s.wav\t%s\n", out, $1, $2 }
  $3 != "" { printf "fr\t%s/f/%s.wav\t%s\n", out, $1, $3 }
  $4 != "" { printf "it\t%s/i/%s.wav\t%s\n", out, $1, $4 }' "$table" >"$jobs"
# espeak-ng takes a few milliseconds a word; run them side by side.
tr '\n' '\0' <"$jobs" | xargs -0 -P "$(nproc)" -n 1 bash -c '
  IFS=$'"'"'\t'"'"' read -r voice file text <<<"$1"
  espeak-ng -v "$voice" -s 150 -w "$file" -- "$text"' _
