#!/usr/bin/env bash
# Rewrites the golden hashes (tests/golden/hashes.txt) from the runs of a build tree, for a
# change that is meant to alter the simulation; its commit says why the runs changed.
# Usage: repin_golden.sh [TREE]   (TREE defaults to build/ of this checkout)
#
# For every run whose pin moves it prints the run and the first frame that differs, found
# against the same run played by a build of the base: VELMORA_REPIN_BASE (a commit), by
# default where this branch leaves main. The base is unpacked and built (velmora-sim,
# velmora-effect-replay and the data only) in TREE/repin-base/, kept for the next re-pin.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/.." && pwd)
tree=$(cd "${1:-$checkout/build}" && pwd)
moved=$(mktemp -d)
trap 'rm -rf "$moved"' EXIT

(cd "$tree" && VELMORA_REPIN_GOLDEN=1 VELMORA_REPIN_MOVED="$moved" \
    tests/velmora_tests_tools --gtest_filter='GoldenHashes.*')
git -C "$checkout" diff --stat -- tests/golden

while read -r key; do echo "new run (no pin before): $key"; done <"$moved/new.txt"
if [ ! -s "$moved/moved.txt" ]; then
    echo "no pinned run moved"
    exit 0
fi

base=$(git -C "$checkout" rev-parse "${VELMORA_REPIN_BASE:-$(git -C "$checkout" merge-base HEAD main)}")
base_dir="$tree/repin-base"
if [ "$(cat "$base_dir/commit" 2>/dev/null)" != "$base" ]; then
    rm -rf "$base_dir/src"
    mkdir -p "$base_dir/src"
    git -C "$checkout" archive "$base" | tar -x -C "$base_dir/src"
    echo "$base" >"$base_dir/commit"
fi
echo "building the base $(git -C "$checkout" rev-parse --short "$base") in $base_dir"
(
    root="$base_dir/src"
    source "$root/scripts/configure.sh"
    cmake -S "$root" -B "$base_dir/build" -G Ninja -DVELMORA_WERROR=ON \
        -DVELMORA_DEBUG_INFO="${VELMORA_DEBUG_INFO:-full}" -DVELMORA_TESTS=OFF \
        -DVELMORA_BENCH=OFF >/dev/null
    cmake --build "$base_dir/build" -j "${JOBS:-4}" \
        --target velmora-sim velmora-effect-replay velmora_data >/dev/null
)

# Plays a run with the base's build as the golden test plays it: every frame's hash, the
# script from the base's own folder.
play_on_base() {
    local tool=$1
    shift
    local args=("$@")
    if [ "$tool" = velmora-sim ]; then
        for i in "${!args[@]}"; do
            if [ "${args[$i]}" = --script ]; then
                args[i + 1]="$base_dir/src/scripts/sim_scripts/${args[i + 1]}"
            fi
        done
        args+=(--every)
    fi
    (cd "$base_dir/build" && "./$tool" "${args[@]}" </dev/null 2>/dev/null) || true
}

echo "runs whose pin moved, each with the first line (frame) that differs from the base's:"
while read -r index tool rest; do
    read -r -a args <<<"$rest"
    play_on_base "$tool" "${args[@]}" >"$moved/$index.base"
    echo "  $tool $rest"
    if cmp -s "$moved/$index.base" "$moved/$index.out"; then
        echo "    the base plays it as the new build does: its pin did not match the base"
        continue
    fi
    line=$( (cmp "$moved/$index.base" "$moved/$index.out" 2>/dev/null || true) |
        sed -n 's/.* line \([0-9]*\).*/\1/p')
    if [ -z "$line" ]; then
        echo "    one output ends early: the base's has $(wc -l <"$moved/$index.base") lines," \
            "the new one $(wc -l <"$moved/$index.out")"
        continue
    fi
    echo "    first differs at line $line: was \"$(sed -n "${line}p" "$moved/$index.base")\"," \
        "now \"$(sed -n "${line}p" "$moved/$index.out")\""
done <"$moved/moved.txt"
