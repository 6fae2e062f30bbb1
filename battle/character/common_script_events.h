#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "battle/character/character_ex.h"

// How a fighter's event 1 starts a scene's camera: a pan from height 640 that event 2 runs
// down to 0 and holds, or the camera locked low at once (event 2 then locks it again).
enum class ScriptCameraStyle : std::uint8_t { kPanDown, kLockAtOnce };

// What differs between the fighters in the scenario events they answer alike.
struct CommonScriptEvents {
    ScriptCameraStyle camera = ScriptCameraStyle::kPanDown;
    // Event 1 also puts the fighter at x 100.
    bool panStartPlacesFighter = true;
};

// The scenario events most fighters answer alike: the camera (1-4, 11), placements (5 at the
// origin standing, 6 falling in from above through action 790), the waits for the stand (7,
// 51) and boarding the carrier object 999 (8). The answer (true: busy, ask again) for those
// kinds, nothing for any other kind: the module's OnCharacterEvent asks this first and
// answers the rest itself.
std::optional<bool> AnswerCommonScriptEvent(CharacterEx& fighter, std::uint32_t kind,
                                            const CommonScriptEvents& events);

// One row of a module's own event table: the kind and its answer.
template <typename Fighter>
struct ScriptEventAnswer {
    std::uint32_t kind;
    bool (*answer)(Fighter&);
};

// A module's OnCharacterEvent: the answer of its own table for `kind`, else the shared one,
// else the framework's (done), so that a script never waits forever on an unknown kind.
template <typename Fighter, std::size_t N>
bool AnswerScriptEvent(Fighter& fighter, std::uint32_t kind,
                       const ScriptEventAnswer<Fighter> (&events)[N],
                       const CommonScriptEvents& common) {
    for (const ScriptEventAnswer<Fighter>& event : events) {
        if (event.kind == kind) return event.answer(fighter);
    }
    if (const std::optional<bool> busy = AnswerCommonScriptEvent(fighter, kind, common)) {
        return *busy;
    }
    return fighter.CharacterEx::OnCharacterEvent(kind);
}
