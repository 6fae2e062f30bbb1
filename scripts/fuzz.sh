#!/usr/bin/env bash
# Builds the fuzz targets in the sanitizer tree build-asan/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer; each target a libFuzzer program) and runs each for SECONDS
# (default 20), JOBS targets at a time. JOBS also sets the parallel compile jobs (default:
# every core). A failing target is named at the end and fails the run.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. bash scripts/fuzz.sh 60 archive
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
seconds=${1:-20}
shift || true
source scripts/environment.sh

build="$root/build-asan"
configure_sanitizer_tree
cmake --build "$build" -j "$jobs" --target $(cd "$build" && ninja -t targets all |
    sed -n 's/^\(velmora_fuzz_[a-z0-9_]*\): .*/\1/p' | sort -u | tr '\n' ' ')

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for program in "$build"/fuzz/velmora_fuzz_*; do targets+=("${program##*/velmora_fuzz_}"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
engine=$(cat "$build/fuzz/engine")

# Runs one target for its SECONDS into a log of its own and keeps its exit status.
fuzz_target() {
    local name=$1 status=0
    local program="$build/fuzz/velmora_fuzz_$name" corpus="$work/corpus/$name"
    mkdir -p "$corpus"
    local corpus_argument=()
    [ "$engine" = libfuzzer ] && corpus_argument=("$corpus")
    (cd "$build" && VELMORA_FUZZ_SEED_DIR="$corpus" "$program" -max_total_time="$seconds" \
        "${corpus_argument[@]}") >"$work/$name.log" 2>&1 || status=$?
    echo "$status" >"$work/$name.status"
}

# JOBS targets at a time, each on one core for its full time; their output follows in
# the order of the targets once all have run.
echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time ($engine)"
running=0
for name in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    fuzz_target "$name" &
    running=$((running + 1))
done
wait

failed=()
for name in "${targets[@]}"; do
    status=$(cat "$work/$name.status" 2>/dev/null || echo "no status")
    echo "fuzzed $name for ${seconds}s: exit $status"
    # The game's one-line notes on rejected files would flood the output; sanitizer
    # reports and the driver's summary pass.
    grep -v '^velmora: ' "$work/$name.log" || true
    [ "$status" = 0 ] || failed+=("$name (exit $status)")
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz targets failed: ${failed[*]}"
    exit 1
fi
