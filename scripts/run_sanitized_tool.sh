#!/usr/bin/env bash
# Runs one tool for the tool tests of the sanitizer tree (tests/tools/tool_command.cpp):
#   run_sanitized_tool.sh TOOL ARGS... 3>&2
# With clang 14 and this glibc, LeakSanitizer's tracer can crash at exit while it reads a
# thread's dynamic TLS: it takes a block that starts 16 bytes past a page boundary for one
# with an old glibc's header in front and reads a bogus range (seen in tools that drew with
# the GL driver, on two cores). Where the block lies depends on the run's heap, so the same
# run crashes again. The tool then exits 1 although its run was good, and its leaks were
# never checked; such a run is repeated with TLS left out of the leak check's roots, as
# run_sanitized_test.sh does for the test programs: that can only add reports, never hide
# one (scripts/lsan_tls_rerun.sh). Standard output and error stay apart and come from the
# run that counts only; the first run's error goes to descriptor 3 (the test's own
# standard error).
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/lsan_tls_rerun.sh"

"$@" >"$work/out" 2>"$work/err"
status=$?
if [[ $status -ne 0 ]] && grep -q "LeakSanitizer has encountered a fatal error" "$work/err"; then
    {
        echo "run_sanitized_tool: the leak checker itself crashed in $*; running it again without TLS roots:"
        cat "$work/err"
    } 2>/dev/null >&3 || true
    rerun_without_tls_roots "$work" "$@" >"$work/out" 2>"$work/err"
    status=$?
fi
cat "$work/out"
cat "$work/err" >&2
exit "$status"
