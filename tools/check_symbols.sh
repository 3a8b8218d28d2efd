#!/usr/bin/env bash
# Checks the built libraries against the table of cmake/layers.txt: a symbol a
# library uses and does not define must come from a library it links (or from
# outside the core: the C++ library, Qt). A symbol defined in a library above
# it, or beside it, is reported. Usage: check_symbols.sh [build-dir]
set -euo pipefail
BUILD="${1:-$(dirname "$0")/../build}"
TABLE="${LAYERS_TABLE:-$(dirname "$0")/../cmake/layers.txt}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

declare -A LINKS=()
libs=()
while IFS= read -r line; do
  line=${line%%#*}
  [[ "$line" == *:* ]] || continue
  read -r lib _ <<<"${line%%:*}"
  libs+=("$lib")
  LINKS[$lib]="${line#*:}"
done <"$TABLE"

for lib in "${libs[@]}"; do
  a="$BUILD/libquorv_$lib.a"
  # A build without Qt has no app library: nothing of it to check.
  [ -f "$a" ] || { : >"$tmp/$lib.def"; : >"$tmp/$lib.und"; continue; }
  # Defined: text, data, bss, read-only data, weak and unique symbols.
  nm --defined-only "$a" 2>/dev/null | awk 'NF==3 && $2 ~ /[TDBRVWu]/ {print $3}' | sort -u >"$tmp/$lib.def"
  nm --undefined-only "$a" 2>/dev/null | awk '$1=="U" {print $2}' | sort -u >"$tmp/$lib.und"
done

bad=0
for lib in "${libs[@]}"; do
  # What the library itself and what it links define.
  cat "$tmp/$lib.def" >"$tmp/allowed"
  for linked in ${LINKS[$lib]}; do cat "$tmp/$linked.def" >>"$tmp/allowed"; done
  sort -u -o "$tmp/allowed" "$tmp/allowed"
  comm -23 "$tmp/$lib.und" "$tmp/allowed" >"$tmp/missing"
  for other in "${libs[@]}"; do
    [ "$other" = "$lib" ] && continue
    while IFS= read -r sym; do
      echo "libquorv_$lib uses $(c++filt "$sym") of libquorv_$other"
      bad=1
    done < <(comm -12 "$tmp/missing" "$tmp/$other.def")
  done
done
[ "$bad" -eq 0 ] && echo "${#libs[@]} libraries use no symbol of a library they do not link"
exit "$bad"
