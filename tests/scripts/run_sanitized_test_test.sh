#!/usr/bin/env bash
# Tests scripts/run_sanitized_test.sh: a crash of the leak checker itself gets one more
# run without TLS roots, a real failure or leak report does not, and the exit status is
# the program's. Then scripts/run_sanitized_tool.sh, which repeats a tool run of the tool
# tests after such a crash with the same options and passes on only the last run's output.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
wrapper="$root/scripts/run_sanitized_test.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fake test program: each run appends to a counter file, then behaves as told by the
# line of the script given for that run (the last line repeats).
fake() {
    local name=$1
    shift
    printf '%s\n' "$@" >"$work/$name.plan"
    cat >"$work/$name" <<SCRIPT
#!/usr/bin/env bash
echo run >>"$work/$name.count"
n=\$(wc -l <"$work/$name.count")
line=\$(sed -n "\${n}p" "$work/$name.plan"); [[ -n \$line ]] || line=\$(tail -n 1 "$work/$name.plan")
eval "\$line"
SCRIPT
    chmod +x "$work/$name"
}

expect() {
    local name=$1 status=$2 runs=$3
    bash "${4:-$wrapper}" "$work/$name" >/dev/null 2>&1
    local got=$? count
    count=$(wc -l <"$work/$name.count")
    if [[ $got -ne $status || $count -ne $runs ]]; then
        echo "FAIL $name: status $got (want $status), runs $count (want $runs)"
        failures=$((failures + 1))
    fi
}

crash='echo "==1==LeakSanitizer has encountered a fatal error." >&2; exit 1'
fake passes 'exit 0'
fake fails 'echo "[  FAILED  ] Some.Test"; exit 1'
fake leaks 'echo "ERROR: LeakSanitizer: detected memory leaks" >&2; exit 23'
fake tracer_crash_once "$crash" 'exit 0'
fake tracer_crash_always "$crash"
fake second_run_leaves_out_tls "$crash" '[[ $LSAN_OPTIONS == *use_tls=0* && $LSAN_OPTIONS == *suppressions=* ]]'

expect passes 0 1
expect fails 1 1
expect leaks 23 1
expect tracer_crash_once 0 2
expect tracer_crash_always 1 2
expect second_run_leaves_out_tls 0 2

tool_wrapper="$root/scripts/run_sanitized_tool.sh"
for name in passes fails leaks tracer_crash_once tracer_crash_always second_run_leaves_out_tls; do
    rm -f "$work/$name.count" "$work/$name.plan"
done
fake passes 'exit 0'
fake fails 'echo "usage" >&2; exit 2'
fake leaks 'echo "ERROR: LeakSanitizer: detected memory leaks" >&2; exit 23'
fake tracer_crash_once "echo first; $crash" 'echo second; echo said >&2; exit 0'
fake tracer_crash_always "$crash"
fake second_run_leaves_out_tls "$crash" '[[ $LSAN_OPTIONS == *use_tls=0* && $LSAN_OPTIONS == *suppressions=* ]]'
expect passes 0 1 "$tool_wrapper"
expect fails 2 1 "$tool_wrapper"
expect leaks 23 1 "$tool_wrapper"
expect tracer_crash_always 1 2 "$tool_wrapper"
expect second_run_leaves_out_tls 0 2 "$tool_wrapper"
# The repeated run's output alone, its streams apart; the first run's error on descriptor 3.
rm -f "$work/tracer_crash_once.count"
bash "$tool_wrapper" "$work/tracer_crash_once" >"$work/out" 2>"$work/err" 3>"$work/note"
status=$?
if [[ $status -ne 0 || $(cat "$work/out") != second || $(cat "$work/err") != said ]] ||
    ! grep -q "fatal error" "$work/note"; then
    echo "FAIL tool wrapper: status $status, output '$(cat "$work/out")', error '$(cat "$work/err")'"
    failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "run_sanitized_test: all cases passed"
exit $((failures > 0))
