#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first the normal
# build in build/, then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/setup.sh

source scripts/environment.sh
jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" -L headless --output-on-failure -j "$jobs" --timeout 600
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" \
        ctest --test-dir "$dir" -L xvfb --output-on-failure --timeout 600
}

run_suite "$root/build" -DVELMORA_WERROR=ON
run_suite "$root/build-asan" -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
