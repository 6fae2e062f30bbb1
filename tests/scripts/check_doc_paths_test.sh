#!/usr/bin/env bash
# Tests scripts/check_doc_paths.sh: it passes on this repository and on a small one whose
# docs name only what exists, and fails, naming the document and the path, on each kind of
# name that points nowhere.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check="$root/scripts/check_doc_paths.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A repository with a tool, a fighter folder and a script, and docs that name them: paths in
# code spans, links and indented command lines, a placeholder, a bare file name; the game's
# own file names in double quotes and build products are not looked for.
make_repo() {
    local repo=$1
    mkdir -p "$repo"/{docs,tools/sim,fighters/alpha,scripts}
    echo 'int main() {}' >"$repo/tools/sim/main.cpp"
    echo '' >"$repo/fighters/alpha/alpha_ids.h"
    echo 'echo' >"$repo/scripts/run.sh"
    cat >"$repo/README.md" <<'DOC'
Run it:

    bash scripts/run.sh      # then build/velmora-sim

See [the tools](docs/tools.md) and `tools/sim/main.cpp`.
DOC
    cat >"$repo/docs/tools.md" <<'DOC'
Each fighter has `fighters/<folder>/<folder>_ids.h`; the ids are in `alpha_ids.h`.
The game reads "data/scene/logo/0000.bmp" from its archives; `build/velmora-sim` is built.
DOC
    git -C "$repo" init -q
    git -C "$repo" add -A
}

good="$work/good"
make_repo "$good"
if ! out=$(bash "$check" "$good" 2>&1); then fail "a repository whose docs name what exists: $out"; fi
if ! out=$(bash "$check" "$root" 2>&1); then fail "this repository: $out"; fi

# Each broken name, alone in an otherwise good repository, fails and is named.
expect_failure() {
    local what=$1 doc=$2 text=$3 named=$4
    local repo="$work/case$((++cases))"
    make_repo "$repo"
    printf '%s\n' "$text" >>"$repo/$doc"
    git -C "$repo" add -A
    if out=$(bash "$check" "$repo" 2>&1); then
        fail "$what: passed"
    elif ! grep -qF "$doc: no such" <<<"$out" || ! grep -qF "$named" <<<"$out"; then
        fail "$what: said \"$out\""
    fi
}
cases=0
expect_failure "a code span" docs/tools.md 'The entry is `tools/sim/gone.cpp`.' "tools/sim/gone.cpp"
expect_failure "a link" README.md 'See [gone](docs/gone.md).' "docs/gone.md"
expect_failure "a command line" README.md '    bash scripts/gone.sh' "scripts/gone.sh"
expect_failure "a placeholder nothing matches" docs/tools.md '`fighters/<folder>/<folder>_gone.h`' "fighters/*/*_gone.h"
expect_failure "a bare file name" docs/tools.md 'Its table is `gone_table.cpp`.' "gone_table.cpp"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "check_doc_paths: all checks passed"
