#!/usr/bin/env bash
# Prints the figures to compare two builds side by side: resident memory at the title and
# in a battle (and at every later visit of either), exec to the first frame, and frame costs.
# Runs build/velmora-play (built beforehand) from the title into a battle against the
# computer (Tavren against Heltor on stage 0, so that runs compare) and back to the title,
# four times, opening every menu the title shows in place on the way (the network menu
# through every screen that needs no peer): the later visits show whether memory grows from
# one visit to the next.
#   bash scripts/measure.sh [BUILD_DIR] [RUNS]
# MEASURE_VISITS=N makes it N battles (and N + 1 title visits) a run instead of four.
# Each run prints its "measure ..." lines; compare medians over several runs on a quiet
# machine, or two builds run in turn. For the title (its first visit, menus and all) and the
# battle the frame-ms figures include the 95th percentile and the count of frames over
# 16.7 ms, the frames that miss a refresh at 60 frames a second. By default the frames run off-screen with the
# rasteriser's output discarded (the game-side CPU); MEASURE_DRAWN=1 draws every frame on a
# virtual X display (xvfb-run) for the fully drawn figures (set LP_NUM_THREADS too). It says
# which data mode the build runs in and refuses limited-data mode (other fighters and stages).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
visits=${MEASURE_VISITS:-4}
source "$root/scripts/measure_data_mode.sh"
require_full_data "$build" measure.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Key codes: 1 Esc, 44 Z confirms, 200 up, 203 left, 205 right, 208 down.
tap() { echo "$1 down $2"; echo "$(($1 + 3)) up $2"; }
# Player 1 takes fighter 0 and a deck, player 2 stays on fighter 15 with deck 0, the stage
# wheel steps down once from random to stage 0; each visit from the title starts afresh.
select_fixed() {
    echo "at scene 3"
    tap 30 44
    tap 50 205
    tap 70 44
    tap 110 44
    tap 130 44
    tap 150 208
    tap 230 44
}
# 600 frames of battle, the pause menu's way back to the selection, and on to the title.
battle_then_title() {
    echo "at scene 5"
    tap 600 1
    tap 630 208
    tap 650 208
    tap 670 44
    tap 700 44
    echo "at scene 3"
    tap 30 1
}
# The network menu, opened at frame $1 with the title's cursor on it, through every screen
# that opens without a peer: hosting up to its wait for one (given up with Esc), the typed
# address's digits and the profile list, each left with Esc, then the menu closed. The
# entries of an address file, the history and the clipboard have nothing to show here.
network_menu() {
    local frame=$1
    tap $frame 44                # the menu, on hosting
    tap $((frame + 40)) 44       # the port's digits
    tap $((frame + 70)) 44       # asks whether others may watch
    tap $((frame + 100)) 44      # yes: hosts and waits for a peer
    tap $((frame + 160)) 1       # gives up waiting: back to the port
    tap $((frame + 190)) 1       # back to the entries
    tap $((frame + 220)) 208
    tap $((frame + 240)) 44      # the typed address's digits
    tap $((frame + 270)) 1
    for step in 0 1 2 3; do tap $((frame + 290 + 15 * step)) 208; done
    tap $((frame + 360)) 44      # the profile list
    tap $((frame + 390)) 1
    tap $((frame + 420)) 1       # closes the menu
}
# On the title from the entry the cursor is on (from frame $2): each menu the title opens
# in place (network, replays, music room, results, profiles, settings) opened and closed
# with Esc, then the versus entry chosen.
title_menus_then_versus() {
    local entry=$1 frame=$2
    for (( ; entry < 4; ++entry, frame += 15)); do tap $frame 208; done
    network_menu $((frame + 20))
    frame=$((frame + 500))
    for (( ; entry < 6; ++entry, frame += 15)); do tap $frame 208; done
    for (( ; entry <= 10; ++entry)); do
        tap $((frame + 20)) 44
        tap $((frame + 110)) 1
        frame=$((frame + 170))
        if ((entry < 10)); then tap $frame 208; fi
    done
    for (( entry = 10; entry > 2; --entry, frame += 15)); do tap $frame 200; done
    tap $((frame + 30)) 44
}
{
    # The first visit skips the intro with the cursor on the first entry; later visits
    # find the cursor on the versus entry.
    echo "at scene 2"
    tap 200 44
    title_menus_then_versus 0 230
    select_fixed
    battle_then_title
    for ((visit = 2; visit <= visits; ++visit)); do
        echo "at scene 2"
        title_menus_then_versus 2 130
        select_fixed
        battle_then_title
    done
    echo "at scene 2"
    echo "300 quit"
} >"$work/battle.play"

play=("$build/velmora-play" "$work/battle.play" --frames $((3500 * visits)))
if [[ ${MEASURE_DRAWN:-0} == 1 ]]; then
    play=(env SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 640x480x24" "${play[@]}")
fi
for ((run = 1; run <= runs; ++run)); do
    VELMORA_PLAY_MEASURE=1 "${play[@]}" | grep -E '^(measure |frame |match )' |
        sed "s/^/run $run: /"
done
