#!/usr/bin/env bash
# Tests scripts/check_layers.sh: it passes on this repository and on a small tree that
# keeps the rules, and fails, naming the file and line, on each kind of wrong include, of
# state outside the battle world, of arithmetic that wraps on an unsigned draw and of
# file-local names that clash in a folder compiled as one batch.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check="$root/scripts/check_layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree that keeps the rule: each layer includes itself and the layers below it.
make_good_tree() {
    local tree=$1
    mkdir -p "$tree"/{platform,engine/core,engine/sound,effects,battle/character,battle/manager,fighters/alpha,frontend/scenes,net,script,app,devtools/io}
    printf '#include <SDL2/SDL.h>\n#include <unistd.h>\n' >"$tree/platform/window.h"
    printf '#include "platform/window.h"\n#include "clock.h"\n#include <vector>\n' >"$tree/engine/core/random.h"
    echo '' >"$tree/engine/core/clock.h"
    printf '#include <vorbis/vorbisfile.h>\n#include "../core/random.h"\n' >"$tree/engine/sound/ogg.cpp"
    echo '#include "engine/core/random.h"' >"$tree/effects/effect.h"
    echo '#include "effects/effect.h"' >"$tree/battle/battle.h"
    # battle/: the match layer (manager/) includes the core (character/, top-level files).
    printf '#include "battle/battle.h"\nconstexpr int kLimit = 3;\nconst char* const kName = "a;b";\nint Limit();\n' >"$tree/battle/character/fighter.h"
    printf 'namespace {\nconst int kTable[] = {1, 2};\n}\nint Twice(int v) {\n    static constexpr int kTwo = 2;\n    int local = v;\n    return local * kTwo;\n}\n' >"$tree/battle/character/fighter.cpp"
    printf '#include "battle/character/fighter.h"\n#include "../battle.h"\n' >"$tree/battle/manager/match.h"
    # Draws kept signed, or cast before any subtraction; a minus in a comment or a string.
    cat >"$tree/fighters/alpha/alpha.cpp" <<'EOF'
#include "battle/battle.h"
float Tilt() { return static_cast<float>(-fighter_kit::RollSigned(20) - 80); }
float Spread() { return 10.0f - static_cast<float>(RandomInt(20)) + static_cast<float>(RandomInt(30)) - 15.0f; }
int Ring(int k) { return k + 30 + RandomInt(40) * 2; }  // never -RandomInt(40)
const char* const kNote = "-RandomInt(3)";
EOF
    # Effects: a const table, a const pointer to const text, a constexpr pointer to const.
    printf 'namespace {\nconst int kSizes[] = {1, 2};\nconst char* const kName = "x";\nconstexpr const int* kFirst = &kSizes[0];\n}\n' >"$tree/effects/effect.cpp"
    # fighters/alpha compiles as one batch: each file's helpers have names of their own, or
    # stay in a namespace of the file's own; fighters/beta is not in the list.
    mkdir -p "$tree/cmake" "$tree/fighters/beta"
    printf 'set(VELMORA_UNITY_SOLO "^x$")\nset(VELMORA_UNITY_WHOLE_FOLDERS\n  fighters/alpha\n  fighters/gamma)\n' >"$tree/cmake/VelmoraTargets.cmake"
    printf 'namespace alpha {\nvoid Step(int frames);\nenum Part { kRise, kFall };\n}\n' >"$tree/fighters/alpha/alpha_steps.h"
    printf 'namespace {\nconstexpr int kSpeed = 2;\nvoid Aim(int turn) {}\nenum Phase { kOpen };\n}\nnamespace alpha {\nvoid Step(int frames) { Aim(frames); }\n}\n' >"$tree/fighters/alpha/alpha_shots.cpp"
    printf 'namespace {\nnamespace alpha_bar_local {\nint Level() { return 1; }\n}\nusing namespace alpha_bar_local;\n}\n' >"$tree/fighters/alpha/alpha_bar.cpp"
    printf 'namespace {\nnamespace alpha_orb_local {\nint Level() { return 2; }\n}\nusing namespace alpha_orb_local;\n}\n' >"$tree/fighters/alpha/alpha_orb.cpp"
    # The kit's shared headers: a folder that is not whole may reuse their names.
    mkdir -p "$tree/battle/fighter_kit" "$tree/fighters/common"
    printf 'namespace fighter_kit {\nvoid Land(int frames);\n}\n' >"$tree/battle/fighter_kit/action_steps.h"
    printf 'namespace burst_line {\nvoid UpdateBurst(int frames);\n}\n' >"$tree/fighters/common/burst_line.h"
    printf 'namespace {\nvoid Land(float speed) {}\n}\n' >"$tree/fighters/beta/beta_c.cpp"
    printf 'namespace {\nvoid Aim(float turn) {}\nvoid Aim(double turn) {}\n}\n' >"$tree/fighters/beta/beta_a.cpp"
    printf 'namespace {\nvoid Aim(int turn) {}\n}\n' >"$tree/fighters/beta/beta_b.cpp"
    mkdir -p "$tree/fighters/gamma"
    printf 'static void Spin(int turn) {}\n' >"$tree/fighters/gamma/gamma_a.cpp"
    echo '#include "battle/battle.h"' >"$tree/frontend/scenes/title.h"
    echo '#include "battle/battle.h"' >"$tree/net/session.h"
    echo '#include "battle/battle.h"' >"$tree/script/reader.h"
    printf '#include "frontend/scenes/title.h"\n#include "net/session.h"\n#include "fighters/alpha/alpha.h"\n' >"$tree/app/app.cpp"
    echo '#include "app/app.h"' >"$tree/devtools/io/writer.h"
}

expect_pass() {
    local name=$1 tree=$2 output
    if ! output=$(bash "$check" "$tree" 2>&1); then
        echo "FAIL $name: the check rejected a tree that keeps the rule:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

# expect_failure NAME FILE TEXT MESSAGE: FILE with TEXT added to a good tree must fail,
# with a line that starts with FILE:LINE and holds MESSAGE.
expect_failure() {
    local name=$1 file=$2 text=$3 message=$4 tree="$work/$1" output status line
    make_good_tree "$tree"
    mkdir -p "$(dirname "$tree/$file")"
    printf '// first line\n%s\n' "$text" >>"$tree/$file"
    line=$(wc -l <"$tree/$file")
    output=$(bash "$check" "$tree" 2>&1)
    status=$?
    if [ "$status" -eq 0 ]; then
        echo "FAIL $name: the check passed '$text' in $file"
        failures=$((failures + 1))
    elif ! grep -qF "$file:$line: " <<<"$output" || ! grep -qF "$message" <<<"$output"; then
        echo "FAIL $name: expected '$file:$line:' and '$message' in:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

expect_pass repository "$root"
make_good_tree "$work/good"
expect_pass good_tree "$work/good"

expect_failure engine_includes_effects engine/core/random.cpp '#include "effects/effect.h"' 'of a layer above'
expect_failure platform_includes_engine platform/window.cpp '#include <engine/core/random.h>' 'of a layer above'
expect_failure relative_path_up engine/sound/ogg.cpp '#include "../../battle/battle.h"' 'of a layer above'
expect_failure fighter_includes_frontend fighters/alpha/alpha.cpp '#include "frontend/scenes/title.h"' 'of a layer beside'
expect_failure net_includes_script net/session.cpp '#include "script/reader.h"' 'of a layer beside'
expect_failure game_includes_devtools app/app.cpp '#include "devtools/io/writer.h"' 'devtools/io/writer.h'
expect_failure sdl_above_platform engine/core/random.cpp '#include <SDL2/SDL.h>' 'only platform/'
expect_failure socket_above_platform net/session.cpp '#include <sys/socket.h>' 'only platform/'
expect_failure file_calls_above_platform engine/io/reader.cpp '#include <fcntl.h>' 'POSIX file headers'
expect_failure unistd_above_platform frontend/scenes/title.cpp '#  include <unistd.h>' 'POSIX file headers'
expect_failure stat_above_platform app/app.cpp '#include <sys/stat.h>' 'POSIX file headers'
expect_failure vorbis_in_engine_header engine/sound/ogg.h '#include <vorbis/vorbisfile.h>' 'Vorbis'
expect_failure battle_core_includes_match battle/character/fighter.cpp '#include "battle/manager/match.h"' "match layer from its core"
expect_failure battle_top_includes_match battle/battle.cpp '#include "manager/match.h"' "match layer from its core"
expect_failure battle_core_relative_match battle/character/fighter.h '#include "../manager/match.h"' "match layer from its core"
expect_failure file_scope_state battle/character/fighter.cpp 'int hits = 0;' "battle state belongs to the battle world"
expect_failure anonymous_namespace_state fighters/alpha/alpha.cpp 'namespace { std::vector<int> queue{1, 2}; }' "battle state belongs to the battle world"
expect_failure function_static_state battle/manager/match.cpp 'int Count() { static int calls; return ++calls; }' "battle state belongs to the battle world"
expect_failure static_member_state battle/manager/match.h 'struct Match { static Match* current; };' "battle state belongs to the battle world"
expect_failure effects_state effects/effect.cpp 'int liveEffects = 0;' "battle state belongs to the battle world"
expect_failure constinit_state battle/character/fighter.cpp 'constinit int rounds = 0;' "battle state belongs to the battle world"
expect_failure constinit_static fighters/alpha/alpha.cpp 'int Next() { constinit static int next = 0; return ++next; }' "battle state belongs to the battle world"
expect_failure const_pointer_to_mutable effects/effect.cpp 'Effect* const kFirstEffect = &effects[0];' "battle state belongs to the battle world"
expect_failure pointer_to_const_reseated battle/manager/match.cpp 'const char* lastMessage = nullptr;' "battle state belongs to the battle world"
expect_failure static_const_pointer_to_mutable battle/manager/match.h 'struct Match { static Match* const kFirst; };' "battle state belongs to the battle world"
expect_failure reference_to_mutable fighters/alpha/alpha.cpp 'int& hitsRef = hits;' "battle state belongs to the battle world"
expect_failure negated_draw fighters/alpha/alpha.cpp 'float Heading() { return static_cast<float>(-RandomInt(20) - 80); }' "unsigned draw"
expect_failure draw_subtracted_from battle/character/fighter.cpp 'float Turn() { return static_cast<float>(10 - RandomInt(20)); }' "unsigned draw"
expect_failure draw_minus_number fighters/alpha/alpha.cpp 'int Tilt() { return RandomInt(80) - 40; }' "unsigned draw"
expect_failure word_modulo_subtracted battle/manager/match.cpp 'int Aim(int a) { return a + 30 - (RandomU32() % 60); }' "unsigned draw"
expect_failure scaled_draw_subtracted fighters/alpha/alpha.cpp 'int Spray() { return ::RandomInt(8) * 5 - 20; }' "unsigned draw"
expect_failure helper_overloads_another_files fighters/alpha/alpha_volley.cpp 'namespace { void Aim(float turn) {} }' 'file-local "Aim" is also file-local in fighters/alpha/alpha_shots.cpp:3'
expect_failure constant_twice fighters/alpha/alpha_volley.cpp 'namespace { constexpr float kSpeed = 4.0f; }' 'file-local "kSpeed" is also file-local'
expect_failure enumerator_twice fighters/alpha/alpha_volley.cpp 'namespace { enum Step { kOpen, kShut }; }' 'file-local "kOpen" is also file-local'
expect_failure helper_hides_header_name fighters/alpha/alpha_volley.cpp 'namespace { void Step(int frames) {} }' 'shares its name with fighters/alpha/alpha_steps.h:2'
expect_failure constant_hides_header_enumerator fighters/alpha/alpha_volley.cpp 'namespace { constexpr int kFall = 3; }' 'shares its name with fighters/alpha/alpha_steps.h:3'
expect_failure shown_helper_hides_header_name fighters/alpha/alpha_volley.cpp 'namespace { namespace alpha_volley_local { void Step(int frames) {} } using namespace alpha_volley_local; }' 'shares its name with'
expect_failure shown_helper_meets_declared_one fighters/alpha/alpha_volley.cpp 'namespace { namespace alpha_volley_local { void Aim(double turn) {} } using namespace alpha_volley_local; }' 'file-local "Aim" is also file-local'
expect_failure helper_hides_kit_name fighters/alpha/alpha_volley.cpp 'namespace { void Land(float speed) {} }' 'shares its name with battle/fighter_kit/action_steps.h:2'
expect_failure helper_hides_common_name fighters/alpha/alpha_volley.cpp 'namespace { bool UpdateBurst(int frames) { return true; } }' 'shares its name with fighters/common/burst_line.h:2'
expect_failure static_helper_twice fighters/gamma/gamma_b.cpp 'static void Spin(float turn) {}' 'file-local "Spin" is also file-local in fighters/gamma/gamma_a.cpp'
expect_failure vorbis_in_effects effects/effect.cpp '#include <ogg/ogg.h>' 'Vorbis'

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "check_layers: all cases passed"
