#pragma once

#include <cstdint>

class Character;
class CharacterEx;
class CharacterObject;

// Where a fighter's guard spark (object 998) shows in front of it, by guard stance: standing
// (guard actions 150-153), crouching (154-157) and in the air (158), and how many a guard
// starts.
struct GuardSparkPlacement {
    struct Offset {
        float ahead;
        float up;
    };
    Offset standing{57.0f, 94.0f};
    Offset crouching{57.0f, 60.0f};
    Offset air{57.0f, 100.0f};
    int count = 1;
    // Each further spark stands this much further ahead than the one before it.
    float spacing = 0.0f;
};
// Where spark `index` (0 the first made) of a stance stands ahead of the fighter.
float GuardSparkAhead(const GuardSparkPlacement& placement, std::int16_t guardAction, int index);

// Guard actions 150-158.
bool IsGuardAction(std::int16_t action);
// The offset of a guard action's stance; the standing one for any other action.
GuardSparkPlacement::Offset GuardSparkOffset(const GuardSparkPlacement& placement,
                                             std::int16_t guardAction);
// The frame duty of every fighter: on a guard action with the guard-spark flag clear, sets
// the flag and creates the guard sparks at the stance's offset, with the fighter's facing,
// on the front layer, without parameters; true when it created them. The spark's own
// program clears the flag when the guard is over, so one guard shows one spark.
bool StartGuardSpark(CharacterEx& fighter, const GuardSparkPlacement& placement);
// A spark's step while its owner guards: it stays at the offset of the owner's stance, along
// the facing it was created with; false (the spark left where it is) once the owner has left
// the guard actions.
bool FollowGuardingOwner(CharacterObject& spark, const Character& owner,
                         const GuardSparkPlacement& placement);
