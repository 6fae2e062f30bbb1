#!/usr/bin/env bash
# Formats every tracked .cpp and .h file with clang-format 14 and the repository's
# .clang-format; with --check, changes nothing and fails when a file is not formatted.
#   bash scripts/format.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format)
mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r -n 50 -P "$(nproc)" "$format" "${mode[@]}"
