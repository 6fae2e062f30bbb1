#!/usr/bin/env bash
# Fails when README.md or a file of docs/ names a path of the repository that does not
# exist. What counts as a named path: inside `code spans`, link targets and indented
# command lines, a word that starts with a tracked top-level folder (`tools/sim/main.cpp`,
# `bash scripts/test.sh`) or is a bare source file name (`fighter_module.h`, found anywhere
# in the tree). A placeholder (`<folder>`, `%02d`, `*`) matches any name. Names in double
# quotes are the game's own files inside its archives and are not looked for; neither is
# what a build makes (build/...).
#   bash scripts/check_doc_paths.sh [ROOT]        (ROOT: the repository, by default)
set -euo pipefail
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${1:-$(cd "$scripts/.." && pwd)}
cd "$root"

tracked=$(git ls-files)
folders=$(printf '%s\n' "$tracked" | grep / | cut -d/ -f1 | sort -u | paste -sd'|')
failures=0
for doc in README.md docs/*.md; do
    # Code spans, link targets and indented lines, placeholders made wildcards.
    names=$(awk '
        /^    / { print; next }
        {
            line = $0
            while (match(line, /`[^`]+`/)) { print substr(line, RSTART + 1, RLENGTH - 2); line = substr(line, RSTART + RLENGTH) }
            line = $0
            while (match(line, /\]\([^)]+\)/)) { print substr(line, RSTART + 2, RLENGTH - 3); line = substr(line, RSTART + RLENGTH) }
        }' "$doc" | sed -E 's/<[^>]*>/*/g; s/%[0-9]*[sdu]/*/g')
    paths=$(printf '%s\n' "$names" |
        grep -oE "(^|[^A-Za-z0-9_./*-])(\.ci/|($folders)/)[A-Za-z0-9_.*/+-]*" |
        sed -E 's/^[^.a-z]//; s/[.,:;]+$//' | sort -u || true)
    files=$(printf '%s\n' "$names" |
        grep -oE '(^|[^A-Za-z0-9_./*-])[A-Za-z0-9_-]+\.(h|cpp|sh|awk|cmake|md)($|[^A-Za-z0-9_./*-])' |
        sed -E 's/^[^A-Za-z0-9_-]//; s/[^A-Za-z0-9_.-]$//' | sort -u || true)
    while read -r path; do
        [ -z "$path" ] && continue
        # shellcheck disable=SC2086
        if ! compgen -G "${path%/}" >/dev/null; then
            echo "$doc: no such path in the repository: $path"
            failures=$((failures + 1))
        fi
    done <<<"$paths"
    while read -r file; do
        [ -z "$file" ] && continue
        if ! grep -qE "(^|/)${file//./\\.}\$" <<<"$tracked"; then
            echo "$doc: no such file in the repository: $file"
            failures=$((failures + 1))
        fi
    done <<<"$files"
done
if [ "$failures" -ne 0 ]; then
    echo "check_doc_paths: $failures named path(s) missing" >&2
    exit 1
fi
