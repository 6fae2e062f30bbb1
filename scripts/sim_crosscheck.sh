#!/usr/bin/env bash
# The battle must give the same per-frame hashes whatever compiler and optimisation built
# it: runs velmora-sim of two build trees on one seed and one script (and once under CPU
# control) and fails on the first differing line.
# Usage: sim_crosscheck.sh TREE_A TREE_B
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: sim_crosscheck.sh TREE_A TREE_B" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "0 1 8" "40 1 0" "70 2 14" "100 1 1" "120 2 0" "130 1 10" "300 2 2" "420 1 0" >"$work/script.txt"

run() {
    local tree=$1 out=$2
    shift 2
    (cd "$tree" && ./velmora-sim "$@") >"$out"
}

for args in "--seed 20261213 --frames 600 --every --script $work/script.txt" \
    "--seed 7 --frames 600 --every --cpu 2"; do
    # shellcheck disable=SC2086
    run "$1" "$work/a.txt" $args
    # shellcheck disable=SC2086
    run "$2" "$work/b.txt" $args
    if ! diff -q "$work/a.txt" "$work/b.txt" >/dev/null; then
        echo "velmora-sim differs between $1 and $2 ($args):" >&2
        diff "$work/a.txt" "$work/b.txt" | head -4 >&2
        exit 1
    fi
    echo "velmora-sim agrees between $1 and $2 ($args): $(tail -1 "$work/a.txt")"
done
