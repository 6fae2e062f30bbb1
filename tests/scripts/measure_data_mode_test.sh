#!/usr/bin/env bash
# Tests the data-mode check of the measuring scripts (scripts/measure_data_mode.sh) on the
# built game: a program folder without the predecessor's stand-in archives runs in limited
# data mode, and measure.sh and battle_hitches.sh then say so and stop before playing
# anything; the same folder with them runs in full data mode and both scripts go on; a
# folder without the game stops them with a line that says what is missing.
#   bash tests/scripts/measure_data_mode_test.sh BUILD_DIR
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:?usage: measure_data_mode_test.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A program folder of its own, so the first runs' settings and progress files stay out of
# the build folder. velmora-play finds its data beside its own file, so it is a hard link
# (a symbolic one would lead it back to the build folder).
game="$work/game"
mkdir -p "$game"
ln "$build/velmora-play" "$game/velmora-play" 2>/dev/null || cp "$build/velmora-play" "$game/"
for archive in zk482a.dat zk482b.dat zk482c.dat; do ln -s "$build/$archive" "$game/$archive"; done

# SCRIPT ARGS...: runs it; its status, output and errors in $status, $out and $err.
run() {
    local script=$1
    shift
    bash "$root/scripts/$script" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
fail() {
    echo "FAIL $1: status $status"
    echo "  output: $out"
    echo "  errors: $err"
    failures=$((failures + 1))
}

# Limited data: refused with one line naming the script, the mode and what to build. The
# arguments (no runs, a pair that does not exist) keep a script that failed to refuse from
# playing for minutes.
for script in measure.sh battle_hitches.sh; do
    if [[ $script == measure.sh ]]; then run "$script" "$game" 0; else run "$script" "$game" no-such-pair; fi
    if [[ $status -ne 1 || $out != "data mode: limited" ||
        $err != "$script: $game runs in limited data mode, not the full data"*velmora_predecessor_data* ||
        $(wc -l <"$work/err") -ne 1 ]]; then
        fail "$script in limited data mode"
    fi
done

# Full data: the check passes. measure.sh with no runs ends there; battle_hitches.sh goes on
# to its pairs and stops at a name it does not know, before playing.
ln -s "$build/configex482.ini" "$game/configex482.ini"
ln -s "$build/predecessor" "$game/predecessor"
run measure.sh "$game" 0
[[ $status -eq 0 && $out == "data mode: full" && -z $err ]] || fail "measure.sh in full data mode"
run battle_hitches.sh "$game" no-such-pair
[[ $status -eq 1 && $out == "data mode: full" && $err == "battle_hitches.sh: no pair named no-such-pair" ]] ||
    fail "battle_hitches.sh in full data mode"

# No game in the folder: refused, saying so.
mkdir -p "$work/empty"
for script in measure.sh battle_hitches.sh; do
    run "$script" "$work/empty"
    [[ $status -eq 1 && $err == "$script: no velmora-play in $work/empty"* ]] ||
        fail "$script without the game"
done

[[ $failures -eq 0 ]] && echo "measure_data_mode: all cases passed"
exit $((failures > 0))
