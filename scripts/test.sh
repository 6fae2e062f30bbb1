#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first the normal
# build in build/ (gcc), then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (clang), which also builds the fuzz targets.
# JOBS sets the parallel compile and test jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/setup.sh

source scripts/environment.sh

run_suite() {
    local dir=$1
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" -L headless --output-on-failure -j "$jobs" --timeout 600
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" \
        ctest --test-dir "$dir" -L xvfb --output-on-failure --timeout 600
}

configure_normal_tree
run_suite "$root/build"
configure_sanitizer_tree
run_suite "$root/build-asan"
# gcc -O2 and clang -O1 with sanitizers must play the same battle.
bash scripts/sim_crosscheck.sh "$root/build" "$root/build-asan"
# So must the data builders of both trees make the same archives, byte for byte.
for archive in zk482a.dat zk482b.dat zk482c.dat; do
    cmp "$root/build/$archive" "$root/build-asan/$archive"
done
