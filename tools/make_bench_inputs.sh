#!/usr/bin/env bash
# Makes the inputs of the file benchmarks from what anyone has: the log of an
# autoplay run and the LIN fixtures of the tests.
#
#   tools/make_bench_inputs.sh AUTOPLAY OUT_DIR [BIG_MB]
#
# OUT_DIR/games.pbn   about 36 MB: copies of the log of 2000 autoplay deals (pbn_scan)
# OUT_DIR/lin/        1200 LIN files of about 17 KB, grown from the fixtures (lin_convert)
# OUT_DIR/big.pbn     BIG_MB megabytes of the same games, only when BIG_MB is given
#                     (game_list_load, the window's own reading)
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 AUTOPLAY OUT_DIR [BIG_MB]" >&2
  exit 2
fi
autoplay=$1
out=$2
big=${3:-}
here="$(cd "$(dirname "$0")/.." && pwd)"
fixtures="$here/tests/fixtures/lin"
mkdir -p "$out"

# The PBN log: 2000 deals, then whole copies of it up to 36 MB.
play="$out/autoplay-data"
"$autoplay" 2000 "$play" rubber >/dev/null 2>&1
log="$play/pbn/quorv.pbn"
grow() {  # grow FILE MEGABYTES: copies of the log, the first with its header
  local file=$1 mb=$2
  cp "$log" "$file"
  local body="$out/.body.pbn"
  tail -n +4 "$log" >"$body"
  while [ "$(stat -c %s "$file")" -lt $((mb * 1000000)) ]; do cat "$body" >>"$file"; done
  rm -f "$body"
}
grow "$out/games.pbn" 36
[ -n "$big" ] && grow "$out/big.pbn" "$big"

# The LIN files: each fixture's deals again and again (a match keeps its header
# once and numbers its boards on), 240 files of each of the five fixtures.
rm -rf "$out/lin"
mkdir -p "$out/lin"
for f in "$fixtures"/*.lin; do
  name=$(basename "$f" .lin)
  one="$out/lin/.$name"
  if [ "$name" = match ]; then
    head -n 2 "$f" >"$one"
    for b in $(seq 1 30); do
      tail -n +3 "$f" | sed "s/BOARD \([0-9]*\)/BOARD $b\1/"
    done >>"$one"
  else
    for _ in $(seq 1 40); do cat "$f"; done >"$one"
  fi
  for i in $(seq 1 240); do cp "$one" "$out/lin/${name}_$i.lin"; done
  rm -f "$one"
done
echo "games.pbn: $(stat -c %s "$out/games.pbn") bytes; lin: $(ls "$out/lin" | wc -l) files," \
  "$(cat "$out"/lin/*.lin | wc -c) bytes"
