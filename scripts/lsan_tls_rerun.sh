# Sourced by run_sanitized_test.sh and run_sanitized_tool.sh: the repeat of a run whose
# leak checker crashed at exit. With TLS left out of the leak check's roots the run can
# only add reports, never hide one; the dynamic loader's own lists, held only through TLS,
# are suppressed for that run alone.
#   rerun_without_tls_roots WORK_DIR COMMAND...
rerun_without_tls_roots() {
    local work=$1
    shift
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    {
        cat "$root/tests/lsan.supp"
        echo "leak:ld-linux-x86-64.so.2"
    } >"$work/lsan.supp"
    LSAN_OPTIONS="${LSAN_OPTIONS:-}:use_tls=0:suppressions=$work/lsan.supp" "$@"
}
