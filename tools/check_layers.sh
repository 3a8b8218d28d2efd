#!/usr/bin/env bash
# Checks the direction of the #include "folder/..." lines between the folders
# of src/: a file may include headers of its own folder and of the folders
# listed for it below, nothing else. Usage: check_layers.sh [source-root]
set -euo pipefail
ROOT="${1:-$(dirname "$0")/../src}"

# Each folder and the folders it may include, from the libraries' table the
# build makes its targets from.
TABLE="${LAYERS_TABLE:-$(dirname "$0")/../cmake/layers.txt}"
declare -A LIBRARY_FOLDERS=() ALLOWED=()
while IFS= read -r line; do
  line=${line%%#*}
  [[ "$line" == *:* ]] || continue
  read -r lib folders <<<"${line%%:*}"
  LIBRARY_FOLDERS[$lib]=$folders
done <"$TABLE"
while IFS= read -r line; do
  line=${line%%#*}
  [[ "$line" == *:* ]] || continue
  read -r lib folders <<<"${line%%:*}"
  reach=$folders
  for linked in ${line#*:}; do reach+=" ${LIBRARY_FOLDERS[$linked]}"; done
  for f in $folders; do ALLOWED[$f]=$reach; done
done <"$TABLE"

allowed() {  # folder, header
  local folder=$1 target=${2%%/*} f
  for f in ${ALLOWED[$folder]}; do [ "$f" = "$target" ] && return 0; done
  return 1
}

# The table model is read by the table layer's own .cpp files and the table
# widget (app/table); the rest writes it through the table layer's functions,
# so a change of the model recompiles no loop and no dialog.
reads_table_model() {  # path under the root
  case "$1" in
    table/*.cpp | app/table/*) return 0 ;;
  esac
  return 1
}

bad=0 checked=0
while IFS= read -r file; do
  rel=${file#"$ROOT"/}
  folder=${rel%%/*}
  [ -n "${ALLOWED[$folder]+x}" ] || continue
  checked=$((checked + 1))
  while IFS=: read -r line header; do
    target=${header%%/*}
    if [ "$header" = "table/table_model.h" ] && ! reads_table_model "$rel"; then
      echo "src/$rel:$line: only table/*.cpp and app/table may include $header"
      bad=1
    fi
    [ -n "${ALLOWED[$target]+x}" ] || continue
    if ! allowed "$folder" "$header"; then
      echo "src/$rel:$line: $folder may not include $header"
      bad=1
    fi
  done < <(grep -n '^#include "[a-z_]*/' "$file" | sed 's/^\([0-9]*\):#include "\([^"]*\)".*/\1:\2/')
done < <(find "$ROOT" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

[ "$bad" -eq 0 ] && echo "$checked files keep the include rule"
exit "$bad"
