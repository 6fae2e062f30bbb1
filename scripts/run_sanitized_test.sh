#!/usr/bin/env bash
# Runs one test program of the sanitizer tree. LeakSanitizer's own tracer thread
# sometimes crashes while it stops the program's threads at exit (seen on a loaded
# machine while the GL driver's worker threads wind down); the leak check then never
# ran, so the program is run once more to get one. Any other failure stands.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    if [[ $status -eq 0 ]] || ! grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
        exit "$status"
    fi
    echo "run_sanitized_test: the leak checker itself crashed (attempt $attempt); running again" >&2
done
exit "$status"
