/*
 * Resets an object's motion, work values and hit bookkeeping, so that nothing from its previous
 * action reaches the next set-up.
 */
#include "battle/fighter_kit/fighter_module_object.h"

namespace fighter_kit {

void ClearObjectEntry(CharacterObjectExBase& object) {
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

}  // namespace fighter_kit
