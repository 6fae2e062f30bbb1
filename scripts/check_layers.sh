#!/usr/bin/env bash
# Fails when game code includes a header it must not reach. Layers point downward only:
#   platform <- engine <- effects <- battle <- {fighters, frontend, net, script} <- app
# (the four middle ones are siblings and never include one another); devtools/, tools/,
# tests/, bench/ and fuzz/ may include anything, and no game layer includes devtools/.
# Only platform/ includes SDL, GL, FreeType, socket or POSIX file headers (files on disk go
# through platform/file_system.h); the Vorbis and Ogg headers
# stay in platform/ and the engine's .cpp files, never in a header above platform/.
# Inside battle/, the core (the files directly in battle/ and the folders pattern, object,
# character, collision, contact, cards, fighter_kit, and any folder not named below) never
# includes the match layer above it (manager, hud, stage, weather, story, arcade, replay,
# session): where the core must reach the match, it declares an interface (battle_hud.h).
# Battle state lives in the battle world (BattleGlobals, and BattleEffectGlobals for effects/):
# no other variable in effects/, battle/ or fighters/ is mutable at file scope or static
# (constinit alone is not const, nor is a pointer or reference to something mutable),
# except the program-wide ones listed below. A draw of the shared generator in battle/ or
# fighters/ is never negated or subtracted as the unsigned word it is. In a folder compiled as
# one unity batch (VELMORA_UNITY_WHOLE_FOLDERS), no two files share a file-local name and
# none hides a name of the folder's headers (in a fighter's folder, nor of the kit's shared
# headers: battle/fighter_kit/, fighters/common/ and fighters/).
#   bash scripts/check_layers.sh [ROOT]        (ROOT: the repository, by default)
set -euo pipefail
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${1:-$(cd "$scripts/.." && pwd)}
cd "$root"

layers=(platform engine effects battle fighters frontend net script app)
present=()
for layer in "${layers[@]}"; do [ -d "$layer" ] && present+=("$layer"); done
[ ${#present[@]} -eq 0 ] && { echo "check_layers: no source folders below $root" >&2; exit 2; }

find "${present[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
    awk '
BEGIN {
    # What each layer may include, itself included.
    allowed["platform"] = "platform"
    allowed["engine"] = "engine platform"
    allowed["effects"] = "effects engine platform"
    allowed["battle"] = "battle effects engine platform"
    split("fighters frontend net script", middle, " ")
    for (i in middle) allowed[middle[i]] = middle[i] " battle effects engine platform"
    allowed["app"] = "app fighters frontend net script battle effects engine platform"
    split("platform engine effects battle fighters frontend net script app devtools tools tests bench fuzz", ours, " ")
    for (i in ours) known[ours[i]] = 1
    split("manager hud stage weather story arcade replay session", matchFolders, " ")
    for (i in matchFolders) battleMatch[matchFolders[i]] = 1
    failures = 0
}
# Resolves "a/b/../c" style paths; returns "" when the path climbs out of the repository.
function normalise(path,    parts, n, i, out, depth, stack) {
    n = split(path, parts, "/")
    depth = 0
    for (i = 1; i <= n; ++i) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (depth == 0) return ""; --depth; continue }
        stack[++depth] = parts[i]
    }
    out = ""
    for (i = 1; i <= depth; ++i) out = out (i > 1 ? "/" : "") stack[i]
    return out
}
# "match" for a path below one of the match-layer folders of battle/, "core" for any other.
function battlePart(path,    parts) {
    split(path, parts, "/")
    return (parts[3] != "" && parts[2] in battleMatch) ? "match" : "core"
}
function fail(where, message) {
    print where ": " message
    ++failures
}
{
    # grep gives FILE:LINE:TEXT
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    where = file ":" line
    layer = file; sub(/\/.*/, "", layer)
    angle = (text ~ /include[[:space:]]*</)
    target = text
    sub(/^[^<"]*[<"]/, "", target); sub(/[>"].*$/, "", target)

    if (angle) {
        if (layer != "platform" && target ~ /^(SDL2?\/|SDL[_.]|GL\/|GLES|EGL\/|KHR\/|ft2build\.h|freetype\/|sys\/socket\.h|netinet\/|arpa\/inet\.h|netdb\.h)/)
            fail(where, "includes <" target ">: only platform/ uses SDL, GL, FreeType and socket headers")
        if (layer != "platform" && target ~ /^(fcntl\.h|unistd\.h|dirent\.h|sys\/(stat|types|mman|file|statvfs|uio)\.h)$/)
            fail(where, "includes <" target ">: only platform/ uses the POSIX file headers")
        if (target ~ /^(vorbis|ogg)\// && layer != "platform" && (layer != "engine" || file ~ /\.h$/))
            fail(where, "includes <" target ">: the Vorbis and Ogg headers belong in platform/ or an engine .cpp file")
    }
    # The folder the include reaches: a path that starts with a top folder goes through the
    # include path; any other is relative to the including file.
    first = target; sub(/\/.*/, "", first)
    if (angle && !(first in known)) next
    reached = target
    if (!angle && !(first in known && index(target, "/") > 0)) {
        dir = file; sub(/\/[^\/]*$/, "", dir)
        resolved = normalise(dir "/" target)
        if (resolved == "") { fail(where, "includes \"" target "\": the path leaves the repository"); next }
        reached = resolved
        first = resolved; sub(/\/.*/, "", first)
        if (index(resolved, "/") == 0) first = ""
    }
    if (layer == "battle" && first == "battle" && battlePart(file) == "core" && battlePart(reached) == "match") {
        fail(where, "includes \"" target "\" of battle\047s match layer from its core (the core may not include manager, hud, stage, weather, story, arcade, replay or session)")
        next
    }
    if (first == "" || first == layer) next
    if (index(" " allowed[layer] " ", " " first " ") == 0) {
        kind = (first in allowed && index(" " allowed[first] " ", " " layer " ") > 0) ? "a layer above" : "a layer beside or outside"
        fail(where, "includes \"" target "\" of " kind " " layer "/ (" layer " may include " allowed[layer] ")")
    }
}
END {
    if (failures > 0) {
        print failures " include(s) break the layer rule" > "/dev/stderr"
        exit 1
    }
}
' || status=1

# Battle state lives in the battle world (BattleGlobals; BattleEffectGlobals, the part the
# effects reach) and nowhere else in effects/, battle/ and fighters/. What may stay outside
# it is program-wide, never state of a battle:
program_wide=(
    # The world itself: the current one and the program's own.
    "battle/battle_globals.cpp current" "battle/battle_globals.cpp globals"
    "effects/battle_effect_globals.cpp current" "effects/battle_effect_globals.cpp standIn"
    # What the application wires once at start-up (the interfaces a lower layer declares).
    "battle/manager/battle_hooks.cpp installedHost" "battle/manager/battle_hooks.cpp installedScenery"
    "battle/frontend_services.cpp frontEndServices" "battle/replay/replay_services.cpp installedServices"
    "battle/character/character_script_events.cpp scriptServices"
    "battle/session/battle_session.cpp battleSession"
    "effects/common_sound.cpp player" "effects/shadow_style.cpp shadowStyle"
    "effects/pattern_resources.cpp resources"
    "battle/pattern/character_pattern_reader.cpp installedLoader"
    # Every effect manager alive, whichever thread made it, and the lock of that list.
    "effects/effect_parent_links.cpp lock" "effects/effect_parent_links.cpp managers"
    # The stencil value of the next masked draw: it follows the renderer's one stencil
    # buffer, which every drawing shares.
    "effects/mask_sprite.h stencilRef" "effects/mask_sprite.cpp stencilRef"
    # The stand-ins answering while nothing is wired, and the CPU's draws from the shared
    # generator: objects without state.
    "battle/manager/battle_hooks.cpp standIn" "battle/frontend_services.cpp standIn"
    "battle/replay/replay_services.cpp standIn" "battle/fighter_kit/cpu_frame.cpp draws"
    # The fighter modules registered once per process.
    "battle/manager/character_factory.cpp table"
    # Data loaded once and only read by battles: the common pattern of every fighter.
    "battle/pattern/common_pattern_set.cpp set"
    # The replay being recorded or played, which the front end saves and loads around
    # battles, and the one a test puts in its place.
    "battle/replay/replay_recorder.cpp recorder" "battle/replay/replay_recorder.cpp replacementRecorder"
    # Diagnostics: each missing layout object or attack table entry is reported once.
    "battle/hud/layout_objects.cpp lock" "battle/hud/layout_objects.cpp reported"
    "battle/object/attack_object.cpp reported"
    # Memos of the state hash, each answer a function of its key alone (an object's class):
    # what the hash of any battle would compute again.
    "battle/manager/battle_state_hash.cpp known" "battle/manager/battle_state_hash.cpp last"
    # The state hash's list of a fighter's objects, filled anew on every use: kept only so
    # that no frame allocates it again.
    "battle/manager/battle_state_hash.cpp objects"
    # A test's record of the effect draw calls.
    "effects/effect_object.cpp drawLog"
)
state_dirs=()
for dir in effects battle fighters; do [ -d "$dir" ] && state_dirs+=("$dir"); done
if [ ${#state_dirs[@]} -gt 0 ]; then
    allowed_list=$(printf '%s;' "${program_wide[@]}")
    find "${state_dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort |
        xargs -r awk -v allowedList="$allowed_list" -f "$scripts/cpp_code.awk" \
            -f "$scripts/check_world_state.awk" ||
        status=1
fi
# Draws of the shared generator are unsigned words: negated or subtracted they wrap.
draw_dirs=()
for dir in battle fighters; do [ -d "$dir" ] && draw_dirs+=("$dir"); done
if [ ${#draw_dirs[@]} -gt 0 ]; then
    find "${draw_dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort |
        xargs -r awk -f "$scripts/cpp_code.awk" -f "$scripts/check_unsigned_draws.awk" ||
        status=1
fi
# File-local names of the folders compiled as one batch: the list in the build's targets.
targets=cmake/VelmoraTargets.cmake
if [ -f "$targets" ]; then
    whole=$(sed -n '/^set(VELMORA_UNITY_WHOLE_FOLDERS/,/)/p' "$targets" |
        sed 's/^set(VELMORA_UNITY_WHOLE_FOLDERS//; s/)//')
    # A fighter's files (and its tests) also see the kit's shared headers, whose names a
    # file-local one hides the same way.
    kit_headers=$(find battle/fighter_kit fighters/common fighters -maxdepth 1 -type f \
        -name '*.h' 2>/dev/null | sort -u)
    for folder in $whole; do
        [ -d "$folder" ] || continue
        files=$(find "$folder" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
        [ -n "$files" ] || continue
        seen=
        case "$folder" in fighters/* | tests/fighters/*) seen=$kit_headers ;; esac
        # shellcheck disable=SC2086 # one path a word: source paths hold no spaces
        awk -f "$scripts/cpp_code.awk" -f "$scripts/check_unity_names.awk" $seen $files ||
            status=1
    done
fi
exit "${status:-0}"
