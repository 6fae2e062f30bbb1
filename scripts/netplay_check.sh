#!/usr/bin/env bash
# One network match played from the title by three velmora-play processes on this machine:
# the host opens a game on PORT from the connect menu (spectators allowed), the second player
# types 127.0.0.1 and PORT into the connect menu and joins to play, a third process joins the
# same address to watch. Both players pass the network selection on their keys (the
# fighters their cursors start on: Tavren against Heltor), load and fight the match to its
# end, leave the end menu and meet on the selection again; the spectator waits, loads, watches and is back on its waiting screen.
# Each writes its battle hashes (velmora-play --hashes FILE); the check passes when the two
# players ran the same battle frames to the win quote with the same hashes and the
# spectator's agree with theirs on every frame it ran. Every step waits for the game's own
# events (a scene reached, a win quote shown), never for a time, so that slow processes only
# make the run longer; a time limit far beyond that catches a hang. Every process ticks every
# TICK milliseconds of real time (default 4, four times the game's speed; 16 is the game's
# own).
#   bash scripts/netplay_check.sh [BUILD_DIR] [PORT] [KEEP_DIR]
# PORT defaults to a free-looking port from 20000 to 31999 (below the ports the system hands
# out for port 0, which another program's socket could take meanwhile); KEEP_DIR, when given, keeps the
# three folders (scripts, output, hash files, a picture every 120 frames of each process,
# with the settings' frame-rate display on, which also shows the input delay once the data
# set has the number font). Exit 0 when the check passes, 1 with the reason otherwise.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
port=${2:-$((20000 + (RANDOM * 32768 + RANDOM) % 12000))}
keep=${3:-}
# Real milliseconds per frame of every process (16: the game's own speed).
tick=${TICK:-4}
if [[ -n "$keep" ]]; then
    mkdir -p "$keep"
    work=$(cd "$keep" && pwd)
else
    work=$(mktemp -d)
fi
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # A process that was stopped still writes its last lines.
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    [[ -n "$keep" ]] || rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "netplay check: $*" >&2
    for role in host client watch; do
        [[ -f "$work/$role/stdout.txt" ]] || continue
        echo "--- $role: last lines of its output" >&2
        tail -n 5 "$work/$role/stdout.txt" >&2
        tail -n 5 "$work/$role/stderr.txt" >&2
    done
    exit 1
}

# Key codes: 44 Z confirms (and attacks), 45 X, 200 up, 208 down, 203 left, 205 right.
readonly Z=44 UP=200 DOWN=208 LEFT=203 RIGHT=205
# The play script being written and the frame of its next key tap.
script=
frame=0
tap() {
    echo "$frame down $1" >>"$script"
    echo "$((frame + 3)) up $1" >>"$script"
    frame=$((frame + ${2:-12}))
}
section() {
    echo "at scene $1" >>"$script"
    frame=${2:-30}
}
# The title's network entry (the fifth), which opens the connect menu.
open_connect_menu() {
    section 2
    tap $Z 30
    for _ in 1 2 3 4; do tap $DOWN 15; done
    tap $Z 40
}
# Moves the entry's value cursor from digit `from` to digit `to` the short way (up adds 1).
set_digit() {
    local up=$((($2 - $1 + 10) % 10)) down=$((($1 - $2 + 10) % 10)) i
    if ((up <= down)); then
        for ((i = 0; i < up; ++i)); do tap $UP; done
    else
        for ((i = 0; i < down; ++i)); do tap $DOWN; done
    fi
}
# Types the digits over the ones shown, moving right after each: "$1" the shown, "$2" the wanted.
type_digits() {
    local i
    for ((i = 0; i < ${#1}; ++i)); do
        set_digit "${1:i:1}" "${2:i:1}"
        tap $RIGHT
    done
}
port_digits=$(printf '%05d' "$port")
# The first settings of a new folder: the host port 10800, the address 192.168.0.1:10800.
readonly SHOWN_PORT=10800 SHOWN_ADDRESS=192168000001

write_host_script() {
    script=$1
    : >"$script"
    open_connect_menu
    tap $Z 30  # host a game
    type_digits $SHOWN_PORT "$port_digits"
    tap $Z 30  # the port
    tap $Z 30  # spectators may watch: yes
    play_match 8 13
}
# Joins 127.0.0.1:PORT; to play when $2 is "play", else to watch.
write_join_script() {
    script=$1
    : >"$script"
    open_connect_menu
    tap $DOWN 20  # the typed address
    tap $Z 30
    type_digits $SHOWN_ADDRESS 127000000001
    type_digits $SHOWN_PORT "$port_digits"
    tap $Z 30  # the address
    if [[ $2 == play ]]; then
        tap $Z 30  # to play: yes
        play_match 9 14
    else
        tap $RIGHT 20
        tap $Z 30  # to play: no, to watch
        section 12
        section 15
        section 12
        echo "60 quit" >>"$script"
    fi
}
# The selection $1 (confirm every 40 frames, as a player in a hurry does: the fighter, the
# deck, then the stage once its panel has risen), the battle $2 (walking at the other
# fighter and attacking) up to its win quote. The one who leaves the end of the match first
# takes the other along at once, however far behind its battle is, so each waits there until
# the driver has seen both at their win quotes; then the same key leaves the win quote and
# the end menu. Back on the selection, each stays until the spectator, served by the joining
# player, has watched the rest of the match and is back on its waiting screen.
play_match() {
    section "$1"
    while ((frame < 600)); do tap $Z 40; done
    section "$2" 1
    local toward=$([[ $2 == 13 ]] && echo $RIGHT || echo $LEFT)
    echo "1 down $toward" >>"$script"
    frame=200
    while ((frame < 30000)); do tap $Z 15; done
    echo "at win quote" >>"$script"
    echo "0 up $Z" >>"$script"
    echo "at file both-at-win-quote" >>"$script"
    frame=30
    while ((frame < 3000)); do tap $Z 15; done
    section "$1"
    echo "at file watched" >>"$script"
    echo "30 quit" >>"$script"
}

for role in host client watch; do
    mkdir -p "$work/$role"
    ln -f "$build/velmora-play" "$work/$role/velmora-play" 2>/dev/null ||
        cp "$build/velmora-play" "$work/$role/velmora-play"
    for archive in zk482a.dat zk482b.dat zk482c.dat; do
        ln -sf "$build/$archive" "$work/$role/$archive"
    done
done
write_host_script "$work/host/script.play"
write_join_script "$work/client/script.play" play
write_join_script "$work/watch/script.play" watch

# A run that has not ended by then has hung: far beyond what three slow processes need, as
# every wait is for an event of the game, and below the test's own limit, so that the reason
# is told.
readonly SECONDS_ALLOWED=540
pictures=()
if [[ -n "$keep" ]]; then
    pictures=(--png-every 120 pictures)
    # The settings' frame-rate display on (the second last byte of the settings file): the
    # frame rate and, in the network battles, the input delay in the bottom corners.
    for role in host client watch; do
        "$build/velmora-files" defaults config "$work/$role/config482.dat" >/dev/null
        size=$(stat -c %s "$work/$role/config482.dat")
        printf '\001' | dd of="$work/$role/config482.dat" bs=1 seek=$((size - 2)) \
            conv=notrunc status=none
    done
fi
start() {
    local role=$1
    (cd "$work/$role" && exec ./velmora-play script.play --tick "$tick" \
        --hashes hashes.txt "${pictures[@]}" >stdout.txt 2>stderr.txt) &
    pids+=($!)
    eval "pid_$role=$!"
}
# Waits until the role's output has a line matching the pattern after a line matching the
# optional third one.
wait_for() {
    local role=$1 pattern=$2 after=${3:-}
    local pid_name="pid_$role"
    until if [[ -n "$after" ]]; then
        sed -n "/$after/,\$p" "$work/$role/stdout.txt" 2>/dev/null | tail -n +2 | grep -q "$pattern"
    else
        grep -q "$pattern" "$work/$role/stdout.txt" 2>/dev/null
    fi; do
        kill -0 "${!pid_name}" 2>/dev/null || fail "$role ended before it printed \"$pattern\""
        # Once in the network scenes, the title means the link was lost: nothing more comes.
        ! awk '/scene (8|9|12)$/ { online = 1 } online && /scene 2$/ { lost = 1 }
            END { exit !lost }' "$work/$role/stdout.txt" 2>/dev/null ||
            fail "$role went back to the title before it printed \"$pattern\""
        ((SECONDS < SECONDS_ALLOWED)) || fail "$role never printed \"$pattern\""
        sleep 0.2
    done
}
# Waits until a UDP socket is open on the port: the host is taking players.
wait_for_port() {
    local hex
    hex=$(printf ':%04X ' "$port")
    until grep -q "$hex" /proc/net/udp /proc/net/udp6 2>/dev/null; do
        kill -0 "$pid_host" 2>/dev/null || fail "the host ended before it opened port $port"
        ((SECONDS < SECONDS_ALLOWED)) || fail "the host never opened port $port"
        sleep 0.2
    done
}
SECONDS=0
start host
wait_for_port
start client
# A spectator is taken once a player has joined.
wait_for host 'scene 8$'
start watch
wait_for host 'win quote$'
wait_for client 'win quote$'
touch "$work/host/both-at-win-quote" "$work/client/both-at-win-quote"
wait_for watch 'scene 12$' 'scene 15$'
touch "$work/host/watched" "$work/client/watched"
for role in host client watch; do
    pid_name="pid_$role"
    while kill -0 "${!pid_name}" 2>/dev/null; do
        ((SECONDS < SECONDS_ALLOWED)) || fail "the $role never ended"
        sleep 0.2
    done
done
for pid in "${pids[@]}"; do
    wait "$pid" || fail "a process failed (exit $?)"
done
pids=()

for role in host client; do
    grep -q "scene 1[34]$" "$work/$role/stdout.txt" || fail "the $role never reached its battle"
done
grep -q "scene 15$" "$work/watch/stdout.txt" || fail "the spectator never watched"
host_frames=$(wc -l <"$work/host/hashes.txt")
client_frames=$(wc -l <"$work/client/hashes.txt")
watch_frames=$(wc -l <"$work/watch/hashes.txt")
((host_frames > 0 && client_frames > 0)) || fail "a player wrote no battle hashes"
((watch_frames > 0)) || fail "the spectator wrote no battle hashes"
# Each player waited at its win quote for the other, so both ran the whole battle.
((host_frames == client_frames)) || fail "the players' battles ran $host_frames and $client_frames frames"
cmp -s "$work/host/hashes.txt" "$work/client/hashes.txt" ||
    fail "the players' battle hashes differ: $(diff "$work/host/hashes.txt" "$work/client/hashes.txt" | head -n 3)"
# Every frame the spectator ran is one the players ran, with the same hash.
extra=$(comm -23 <(sort "$work/watch/hashes.txt") <(sort "$work/host/hashes.txt") | head -n 3)
[[ -z "$extra" ]] || fail "the spectator's battle hashes differ from the players': $extra"
echo "netplay check: port $port: the players ran the same $host_frames battle frames to the" \
    "win quote with the same hashes; the spectator ran $watch_frames of them with the same" \
    "hashes (${SECONDS} s)"
