#!/usr/bin/env bash
# Prints the figures to compare two builds side by side: resident memory at the title and
# in a battle, exec to the first frame, and frame costs. Runs build/velmora-play (built
# beforehand) from the title into a battle against the computer.
#   bash scripts/measure.sh [BUILD_DIR] [RUNS]
# Each run prints its "measure ..." lines; compare medians over several runs on a quiet
# machine. By default the frames run off-screen with the rasteriser's output discarded;
# set SDL_VIDEODRIVER (and LP_NUM_THREADS) to measure frames fully drawn.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Key codes: 44 Z confirms, 208 down, 30 A (random fighter on the selection).
tap() { echo "$1 down $2"; echo "$(($1 + 3)) up $2"; }
{
    echo "at scene 2"
    tap 200 44
    tap 230 208
    tap 245 208
    tap 275 44
    echo "at scene 3"
    tap 30 30
    tap 50 30
    tap 140 44
    echo "at scene 5"
} >"$work/battle.play"

for ((run = 1; run <= runs; ++run)); do
    VELMORA_PLAY_MEASURE=1 "$build/velmora-play" "$work/battle.play" --frames 2400 |
        grep '^measure ' | sed "s/^measure /run $run: /"
done
