#!/usr/bin/env bash
# Builds the fuzz targets in the sanitizer tree build-asan/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer; each target a libFuzzer program) and runs each for SECONDS
# (default 20). JOBS sets the parallel compile jobs (default: every core).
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
for name in "${targets[@]}"; do
    program="$build/fuzz/velmora_fuzz_$name"
    corpus="$work/$name"
    mkdir -p "$corpus"
    corpus_argument=()
    [ "$engine" = libfuzzer ] && corpus_argument=("$corpus")
    echo "fuzzing $name for ${seconds}s ($engine)"
    # The game's one-line notes on rejected files would flood the output; sanitizer
    # reports and the driver's summary pass.
    set +e
    (cd "$build" && VELMORA_FUZZ_SEED_DIR="$corpus" "$program" -max_total_time="$seconds" \
        "${corpus_argument[@]}" 2>&1) | { grep -v '^velmora: ' || true; }
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        echo "fuzz target $name failed (exit $status)"
        exit 1
    fi
done
