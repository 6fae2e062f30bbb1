#!/usr/bin/env bash
# Rewrites the golden hashes (tests/golden/hashes.txt) from the runs of a build tree, for a
# change that is meant to alter the simulation; its commit says why the runs changed.
# Usage: repin_golden.sh [TREE]   (TREE defaults to build/ of this checkout)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=${1:-$here/../build}
cd "$tree"
VELMORA_REPIN_GOLDEN=1 tests/velmora_tests_tools --gtest_filter='GoldenHashes.*'
git -C "$here/.." diff --stat -- tests/golden
