#!/usr/bin/env bash
# Runs one test program of the sanitizer tree. With clang 14 and this glibc,
# LeakSanitizer's tracer can crash at exit while it reads a thread's dynamic TLS (a stale
# entry left by the GL driver, seen mostly on two busy cores); the leak check then never
# ran. The program is then run once more with TLS left out of the leak check's roots:
# that can only add reports, never hide one. Its known extra reports, the dynamic
# loader's own lists (held only through TLS), are suppressed for that run alone; SDL's
# per-thread block, also held only through TLS, is freed by the test programs themselves
# (tests/leak_check/sdl_thread_data.cpp) and by our threads as they end.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/lsan_tls_rerun.sh"

"$@" 2>&1 | tee "$work/log"
status=${PIPESTATUS[0]}
if [[ $status -eq 0 ]] || ! grep -q "LeakSanitizer has encountered a fatal error" "$work/log"; then
    exit "$status"
fi

echo "run_sanitized_test: the leak checker itself crashed; running again without TLS roots" >&2
rerun_without_tls_roots "$work" "$@"
