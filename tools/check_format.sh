#!/usr/bin/env bash
# Fails when a C++ file of the project differs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT="${1:-clang-format}"
"$CLANG_FORMAT" --version | grep -q 'version 14\.' || {
  echo "format_check wants clang-format 14 (Debian 12); found: $("$CLANG_FORMAT" --version)"
  exit 1
}
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
"$CLANG_FORMAT" --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted"
