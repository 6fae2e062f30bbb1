# Compiler flags shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Replays and network play run one simulation on two machines: floats must round the
# same everywhere (no fused multiply-add, honour the rounding mode set at run time).
add_compile_options(-ffp-contract=off -frounding-math -Wall -Wextra -Wshadow)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  add_compile_options(-msse2 -mfpmath=sse)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang ignores -frounding-math with a warning; strict fp keeps the same contract.
  add_compile_options(-ffp-model=strict -Wno-unused-command-line-argument)
endif()
# lld links several times faster than the default linker; it matters because every test
# and tool program links most of the game's static libraries with their debug information,
# and ccache does not cache links.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELMORA_HAVE_LLD)
if(VELMORA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# CI's gcc tree needs backtraces, not a debugger's view of locals: line tables alone compile
# its tests about a fifth faster and link smaller programs (scripts/configure.sh).
if(VELMORA_DEBUG_INFO STREQUAL "lines")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-g1)
  else()
    add_compile_options(-gline-tables-only)
  endif()
endif()

if(VELMORA_WERROR)
  add_compile_options(-Werror)
endif()

if(VELMORA_SANITIZE STREQUAL "thread")
  # ThreadSanitizer tree (scripts/tsan.sh): the threaded tests only. It cannot share a
  # process with AddressSanitizer, hence a tree of its own.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=thread)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-gline-tables-only)
  endif()
elseif(VELMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Its programs link as fixed-address executables: as position-independent ones, the
  # sanitizers' global metadata made about 1.4 million relocations that the loader applied
  # at every start (34 MB of table, every data page written): a sanitized tool's start took
  # 0.46 CPU-seconds, now 0.26, and the tests start such processes by the hundred. lld 14
  # cannot pack those relocations in a form this glibc loads.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  # -O1 compiles much faster than -O2 and keeps the reports' stacks readable; line tables
  # are all a sanitizer report needs.
  add_compile_options(-O1)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-gline-tables-only)
  endif()
endif()

# Fuzzing with clang: every library is instrumented for libFuzzer's coverage feedback.
if(VELMORA_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
