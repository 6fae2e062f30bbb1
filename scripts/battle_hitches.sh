#!/usr/bin/env bash
# Plays fully drawn battles in which both fighters declare spell cards under every weather,
# one for each pair below (together all seven fighter modules), and prints for each the
# match, the battle's frame figures (the slowest frame after frame 120 among them), the
# loading screen's time and every draw in the battle that cost the drawing thread more than
# 20 ms of CPU: with the software driver such a draw is a program variant compiling, which
# the loading screen should have prepared (docs/memory.md).
#   bash scripts/battle_hitches.sh [BUILD_DIR [PAIR...]]
# PAIR names pairs of the table below (by default the first four); ostlin-jaspet, the
# busiest pair, always on stage 0, is the one the game thread's frame figures compare.
# Refuses a build folder that runs in limited-data mode (it would fight other pairs).
# Runs build/velmora-play (built beforehand) on a virtual X display (xvfb-run) with
# LP_NUM_THREADS=2 unless set and the driver's shader cache off, as on a first run; about
# a minute a battle. HITCHES_SLOW_DRAW_MS sets the bound for a slow draw (20 by default);
# 0 names none, and spares the game thread's figures the two clock reads the log costs at
# each batch (each read a system call on this machine).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
slow_draw_ms=${HITCHES_SLOW_DRAW_MS:-20}
shift $(($# > 0 ? 1 : 0))
source "$root/scripts/measure_data_mode.sh"
require_full_data "$build" battle_hitches.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Key codes: 44 Z confirms and attacks, 32 D declares the front card, 60 F2 deals five cards
# to each hand and 63 F5 steps the weather (versus options), 203/205 left/right, 208 down.
tap() { echo "$1 down $2"; echo "$(($1 + 3)) up $2"; }
# STEPS to the right (negative: to the left) from FRAME, 15 frames apart.
steps() {
    local count=$1 frame=$2 key=205
    if ((count < 0)); then key=203 count=$((-count)); fi
    for ((i = 0; i < count; ++i)); do tap $((frame + 15 * i)) $key; done
}
# The versus-the-computer match of the fighters PLAYER1_STEPS from fighter 0 and
# PLAYER2_STEPS from fighter 15 on the selection's row, each with its first deck, on a
# random stage (or STAGE_STEPS down the stage wheel from random: 1 is stage 0): 2400
# battle frames of attacks and declarations, cards dealt every 500 frames and the weather
# stepped every 90, then the game ends.
battle_script() {
    local p1=$1 p2=$2 stage_steps=${3:-0} frame
    echo "at scene 2"
    tap 30 44; tap 90 208; tap 105 208; tap 135 44
    echo "at scene 3"
    frame=30
    steps "$p1" $frame
    frame=$((frame + 15 * ${p1#-} + 25))
    tap $frame 44; tap $((frame + 20)) 44
    frame=$((frame + 40))
    steps "$p2" $frame
    frame=$((frame + 15 * ${p2#-} + 20))
    tap $frame 44; tap $((frame + 20)) 44
    for ((i = 0; i < stage_steps; ++i)); do tap $((frame + 60 + 10 * i)) 208; done
    tap $((frame + 90)) 44
    echo "at scene 5"
    for ((t = 250; t < 2400; t += 500)); do tap $t 60; done
    for ((t = 300; t < 2400; t += 90)); do tap $t 63; done
    for ((t = 320; t < 2400; t += 45)); do tap $t 32; done
    for ((t = 340; t < 2400; t += 20)); do tap $t 44; done
    echo "2400 quit"
}

# Name, player 1's steps, player 2's steps (the row: ... 2 1 0 15 16 17 10 11 12 ...) and
# the stage wheel's steps.
table=("tavren-heltor 0 0 0" "qolbey-vindra -1 -3 0" "zandow-ostlin 6 1 0" "jaspet-tavren 3 -1 0"
    "ostlin-jaspet 2 2 1")
chosen=("$@")
((${#chosen[@]})) || chosen=(tavren-heltor qolbey-vindra zandow-ostlin jaspet-tavren)
pairs=()
for want in "${chosen[@]}"; do
    found=
    for row in "${table[@]}"; do [[ ${row%% *} == "$want" ]] && found=$row; done
    [[ -n $found ]] || { echo "battle_hitches.sh: no pair named $want" >&2; exit 1; }
    pairs+=("$found")
done
for pair in "${pairs[@]}"; do
    read -r name p1 p2 stage_steps <<<"$pair"
    battle_script "$p1" "$p2" "$stage_steps" >"$work/$name.play"
    # The scene lines are flushed and the draw lines unbuffered: one stream keeps their order.
    # A scene line follows the frame that entered the scene, so the draws between the loading
    # screen's line and the battle's are the loading screen's later frames (the prepared
    # draws are not named) and the battle's first frame: they count with the battle.
    (cd "$build" && VELMORA_SLOW_DRAW_MS=$slow_draw_ms VELMORA_PLAY_MEASURE=1 LP_NUM_THREADS=${LP_NUM_THREADS:-2} \
        MESA_SHADER_CACHE_DISABLE=true SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 640x480x24" \
        ./velmora-play "$work/$name.play" --frames 8000 2>&1) >"$work/$name.log" || true
    echo "battle $name"
    grep -E '^(match |measure (battle|loading) )' "$work/$name.log" || true
    awk '/^frame [0-9]+ scene / { battle = $4 == 5 || $4 == 6 }
         battle && /^graphics: slow draw/ { print "  " $0; ++count }
         END { print "slow draws in battle: " count + 0 }' "$work/$name.log"
done
