#!/usr/bin/env bash
# Plays the pinned autoplay runs and compares each signature with
# bench/autoplay.signatures. With --update, rewrites that file instead.
#   check_signatures.sh AUTOPLAY [--update]
set -euo pipefail
cd "$(dirname "$0")/.."
AUTOPLAY="$1"
UPDATE="${2:-}"
PINNED=bench/autoplay.signatures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# deals mode we they: the default run, every pairing of the three systems, and
# the two other scorings.
runs=("300 rubber - -")
for we in 0 1 2; do
  for they in 0 1 2; do runs+=("300 rubber $we $they"); done
done
runs+=("300 teams - -" "300 pairs - -")

out="$work/signatures"
: >"$out"
for r in "${runs[@]}"; do
  read -r deals mode we they <<<"$r"
  args=("$deals" "$work/data" "$mode")
  [ "$we" = "-" ] || args+=("$we" "$they")
  sig=$("$AUTOPLAY" "${args[@]}" 2>/dev/null | sed -n 's/^signature: //p')
  echo "$deals $mode $we $they $sig" >>"$out"
done

if [ "$UPDATE" = "--update" ]; then
  cp "$out" "$PINNED"
  cat "$PINNED"
  exit 0
fi
if ! diff -u "$PINNED" "$out"; then
  echo "The engines' calls or cards changed. If that is meant, run"
  echo "  tools/check_signatures.sh build/bin/autoplay --update"
  echo "and say why in the commit message."
  exit 1
fi
echo "${#runs[@]} signatures match"
