#!/usr/bin/env bash
# Installs what is missing, builds the game and its data in build/ (with the stand-ins of the
# predecessor's archives, so that it runs in full-data mode as a whole build does), and starts
# it.
# JOBS sets the parallel compile jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/setup.sh
source scripts/configure.sh
configure_normal_tree
cmake --build "$root/build" -j "$jobs" --target velmora velmora_data velmora_predecessor_data
cd "$root/build"
exec ./velmora
