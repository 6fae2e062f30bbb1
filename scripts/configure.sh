# Configures the two build trees, sourced by the run, test and fuzz scripts: a tree is
# always configured the same way, so running one script after another rebuilds nothing.
#   build/       gcc, -Werror: the game, tools, tests and benchmarks.
#   build-asan/  clang at -O1, -Werror, AddressSanitizer and UndefinedBehaviorSanitizer:
#                the tests and the fuzz targets (libFuzzer programs).
#   build-tsan/  clang at -O1, ThreadSanitizer: the threaded tests only (scripts/tsan.sh).
# JOBS sets the parallel compile and test jobs (default: every core). VELMORA_DEBUG_INFO=lines
# (set by .ci/run) builds build/ with line tables only instead of full debug information;
# Every tree registers its tests as one ctest entry per test program (or share of one): a
# process start and discovery per test cost more than most tests, and eight developers'
# landing runs on one machine took half an hour that way. VELMORA_TEST_PER_PROGRAM=OFF gives
# build/ one entry per test (ctest -R on a single test); a test program's --gtest_filter
# does the same in either.
root=${root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
jobs=${JOBS:-$(nproc)}

# The compiler cache lives outside the clone, so it survives a fresh clone on the same
# machine; ccache keys on paths below the checkout, so every clone shares it.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# Three trees fill ccache's default 5 GB, after which a run evicts what the next one needs;
# a larger maximum unless the user chose one (compression stays on, ccache's default).
if [ -z "${CCACHE_MAXSIZE:-}" ] && ccache -p 2>/dev/null | grep -q '^(default) max_size '; then
    export CCACHE_MAXSIZE=20G
fi
# Needed for ccache to cache objects built with a precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# The precompiled headers of the test programs and of the fighters differ per clone (each
# names the clone's folders), though the headers and flags they are made of do not
# (tests/CMakeLists.txt, cmake/VelmoraFighters.cmake). A direct lookup leaves them out of
# the files it checks (the headers' own sources are checked, and the flags are the
# target's); a preprocessed lookup hashes the checksum of the preprocessed header written
# beside each. The ignored paths are relative to the tree, where the compiler runs.
export CCACHE_PCH_EXTSUM=1
for pch_dir in tests/CMakeFiles/velmora_test_pch.dir CMakeFiles/velmora_fighter_kit_pch.dir; do
    case ":${CCACHE_IGNOREHEADERS:-}:" in
        *":$pch_dir:"*) ;;
        *) export CCACHE_IGNOREHEADERS=${CCACHE_IGNOREHEADERS:+$CCACHE_IGNOREHEADERS:}$pch_dir ;;
    esac
done

configure_normal_tree() {
    cmake -S "$root" -B "$root/build" -G Ninja -DVELMORA_WERROR=ON \
        -DVELMORA_DEBUG_INFO="${VELMORA_DEBUG_INFO:-full}" \
        -DVELMORA_TEST_PER_PROGRAM="${VELMORA_TEST_PER_PROGRAM:-ON}" \
        -DVELMORA_BENCH="${VELMORA_BENCH:-ON}" \
        -DVELMORA_FIGHTER_TESTS="${VELMORA_FIGHTER_TESTS:-ON}" \
        -DVELMORA_LIBRARY_TESTS="${VELMORA_LIBRARY_TESTS:-ON}" \
        -DVELMORA_ALL_TOOL_TESTS="${VELMORA_ALL_TOOL_TESTS:-ON}" >/dev/null
}

configure_sanitizer_tree() {
    cmake -S "$root" -B "$root/build-asan" -G Ninja \
        -DCMAKE_C_COMPILER="$(command -v clang)" -DCMAKE_CXX_COMPILER="$(command -v clang++)" \
        -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON -DVELMORA_BENCH=OFF -DVELMORA_WERROR=ON \
        -DVELMORA_TEST_PER_PROGRAM=ON >/dev/null
}

configure_thread_tree() {
    cmake -S "$root" -B "$root/build-tsan" -G Ninja \
        -DCMAKE_C_COMPILER="$(command -v clang)" -DCMAKE_CXX_COMPILER="$(command -v clang++)" \
        -DVELMORA_SANITIZE=thread -DVELMORA_BENCH=OFF -DVELMORA_WERROR=ON \
        -DVELMORA_TEST_PER_PROGRAM=ON >/dev/null
}
