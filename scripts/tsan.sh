#!/usr/bin/env bash
# Builds the threaded tests in build-tsan/ (clang, ThreadSanitizer) and runs them: the
# music manager (its stream and open/close threads, the sound device pulling the mixer, a
# loader opening the next piece), the character manager (a loader and a deleter thread, two
# threads asking and releasing), the stage background manager (a loader building stages while the game thread steps and draws
# them, an idle deleter), the replay recorder (a receive thread pushing while the game
# thread pops) and the network transport (send, receive and keepalive threads). Any report
# fails the run.
# JOBS sets the parallel compile jobs (default: every core).
#   bash scripts/tsan.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
source scripts/environment.sh
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/tsan.supp}

build="$root/build-tsan"
configure_thread_tree
cmake --build "$build" -j "$jobs" --target velmora_tests_engine velmora_tests_battle velmora_tests_net
cd "$build"
tests/velmora_tests_engine --gtest_filter='MusicThreads*'
tests/velmora_tests_battle --gtest_filter='CharacterManager*:BackgroundManager*:ReplayRecorder*'
tests/velmora_tests_net --gtest_filter='NetworkUdp*:UdpSendQueue*'
