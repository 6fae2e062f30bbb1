#!/usr/bin/env bash
# The battle must give the same per-frame hashes whatever compiler and optimisation built
# it: runs velmora-sim of two build trees on one seed and one script, a Tavren mirror match
# and a Tavren story stage to its end under the CPU, and fails on the first differing line.
# The pinned runs are compared through their pins (below).
# Usage: sim_crosscheck.sh TREE_A TREE_B
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: sim_crosscheck.sh TREE_A TREE_B" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "0 1 8" "40 1 0" "70 2 14" "100 1 1" "120 2 0" "130 1 10" "300 2 2" "420 1 0" >"$work/script.txt"
# A Tavren mirror match: every 120 frames each side walks, dashes (D with forward), strikes
# (A, down A, forward A), fires a volley (B), jumps and strikes in the air, and fires an orb
# (C); the second side runs the same cycle 60 frames later with forward to its left.
awk 'BEGIN {
    n = split("0 F 20 0 24 DF 40 0 50 10 52 0 60 12 62 0 64 F10 66 0 70 20 72 0 90 1 92 0 100 10 102 0 110 40 112 0", c, " ");
    for (start = 0; start < 3600; start += 120)
        for (side = 1; side <= 2; side++)
            for (i = 1; i < n; i += 2) {
                frame = start + c[i] + (side - 1) * 60;
                if (frame >= 3600) continue;
                word = c[i + 1];
                fwd = side == 1 ? "8" : "4";
                if (word == "F") word = fwd;
                else if (word == "DF") word = "8" fwd;
                else if (word == "F10") word = "1" fwd;
                printf "%d %d %s\n", frame, side, word;
            }
}' | sort -n -s -k1,1 >"$work/tavren.txt"

run() {
    local tree=$1 out=$2
    shift 2
    (cd "$tree" && ./velmora-sim "$@") >"$out"
}

runs=("--seed 20261213 --frames 600 --every --script $work/script.txt"
    "--p1 0 --p2 0 --seed 34 --frames 3600 --every --script $work/tavren.txt")
# The fighters' scripted runs and the CPU matches of sim_scripts/cpu_runs.txt are not run
# here: the golden hashes pin every frame of each of them, and the golden test runs in both
# build trees, so each tree already matches the other on every frame of those runs. This
# check keeps the runs no pin holds, so the sim passes of the two do not grow twice with
# every fighter.
# A Tavren story stage to its end: the story opponent's patterns against the CPU.
runs+=("--p1 0 --p2 0 --every --story-hand 3,7,11,15 --difficulty 3 --cpu 3")
for args in "${runs[@]}"; do
    # The two trees side by side; a failed run fails the check.
    # shellcheck disable=SC2086
    run "$1" "$work/a.txt" $args &
    first=$!
    second=0
    # shellcheck disable=SC2086
    run "$2" "$work/b.txt" $args || second=$?
    wait "$first"
    [ "$second" -eq 0 ] || exit "$second"
    if ! diff -q "$work/a.txt" "$work/b.txt" >/dev/null; then
        echo "velmora-sim differs between $1 and $2 ($args):" >&2
        diff "$work/a.txt" "$work/b.txt" | head -4 >&2
        exit 1
    fi
    echo "velmora-sim agrees between $1 and $2 ($args): $(tail -1 "$work/a.txt")"
done
