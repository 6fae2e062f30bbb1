/*
 * Resets an object's working fields to zero, except the counter-hit damage factor, which goes to
 * 1, neutral for a factor.
 */
#include "fighters/common/module_object_entry.h"

#include "battle/fighter_kit/fighter_kit.h"

void ClearModuleObjectEntry(CharacterObjectExBase& object) {
    object.vx = object.vy = 0.0f;
    for (int i = 0; i < 5; ++i) {
        object.values[i] = 0.0f;
        object.counters[i] = 0;
    }
    object.grazedCount = object.clashCount = 0;
    object.hitsLeft = 0;
    object.counterHitDamageFactor = 1.0f;
    object.forcedCounterHits = 0;
}
